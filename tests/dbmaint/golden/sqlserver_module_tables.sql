-- This module's own tables on a database without them.

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[QRMMemberKeys] (
    [RecID] int IDENTITY(1, 1) NOT NULL,
    [MemberTable] nvarchar(20),
    [VIPNo] int DEFAULT 0 NOT NULL,
    [KeyKind] nvarchar(1),
    [KeyValue] nvarchar(200),
    [BirthDate] nvarchar(10)
) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[QRMMemberKeys]
ADD CONSTRAINT [QRMMemberKeys_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberKeys_idx01]
ON [dbo].[QRMMemberKeys] ([MemberTable], [KeyKind], [KeyValue], [BirthDate])
WITH ( PAD_INDEX = OFF, DROP_EXISTING = OFF, STATISTICS_NORECOMPUTE = OFF, SORT_IN_TEMPDB = OFF, ONLINE = OFF, ALLOW_ROW_LOCKS = ON, ALLOW_PAGE_LOCKS = ON)
ON [PRIMARY] ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberKeys_idx02]
ON [dbo].[QRMMemberKeys] ([MemberTable], [VIPNo])
WITH ( PAD_INDEX = OFF, DROP_EXISTING = OFF, STATISTICS_NORECOMPUTE = OFF, SORT_IN_TEMPDB = OFF, ONLINE = OFF, ALLOW_ROW_LOCKS = ON, ALLOW_PAGE_LOCKS = ON)
ON [PRIMARY] ;
