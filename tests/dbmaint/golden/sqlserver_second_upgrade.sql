-- The full catalogue once more on the upgraded database.

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
DROP TABLE [TempPURXPODetPrice] ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPURXPODetPrice] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [PriceCode] nvarchar(2), [Price] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPURXPODetPrice]  ADD CONSTRAINT [TempPURXPODetPrice_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKPromoImages]  ALTER COLUMN [PromoText] nvarchar(max) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPODetPrice_idx01] ON [dbo].[TempPURXPODetPrice]  ([CO], [Branch], [OrderNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPODetPrice_idx02] ON [dbo].[TempPURXPODetPrice]  ([CO], [Branch], [OrderNo], [LineNo], [StockCode], [LinkCode], [PriceCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;
