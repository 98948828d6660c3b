-- This module's own tables on a database without them.

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[QRMMemberKeys] ([RecID] int IDENTITY(1, 1) NOT NULL, [MemberTable] nvarchar(20), [VIPNo] int DEFAULT 0 NOT NULL, [KeyKind] nvarchar(1), [KeyValue] nvarchar(200), [BirthDate] nvarchar(10) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[QRMMemberKeys]  ADD CONSTRAINT [QRMMemberKeys_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[QRMMemberNames] ([RecID] int IDENTITY(1, 1) NOT NULL, [MemberTable] nvarchar(20), [MemberRecID] int DEFAULT 0 NOT NULL, [SortName] nvarchar(100) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[QRMMemberNames]  ADD CONSTRAINT [QRMMemberNames_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[QRMMemberNameMarks] ([RecID] int IDENTITY(1, 1) NOT NULL, [MemberTable] nvarchar(20), [CheckedThrough] int DEFAULT 0 NOT NULL ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[QRMMemberNameMarks]  ADD CONSTRAINT [QRMMemberNameMarks_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[QRMMemberHistory] ([RecID] int IDENTITY(1, 1) NOT NULL, [MemberTable] nvarchar(20), [VIPNo] int DEFAULT 0 NOT NULL, [EntryKind] nvarchar(20), [FieldName] nvarchar(30), [OldValue] nvarchar(100), [NewValue] nvarchar(100), [UserCode] nvarchar(10), [CO] nvarchar(10), [Branch] nvarchar(10), [MacID] nvarchar(20), [ChangeDate] nvarchar(10), [ChangeTime] nvarchar(8), [Program] nvarchar(30), [Reason] nvarchar(200) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[QRMMemberHistory]  ADD CONSTRAINT [QRMMemberHistory_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[QRMMemberConsent] ([RecID] int IDENTITY(1, 1) NOT NULL, [MemberTable] nvarchar(20), [VIPNo] int DEFAULT 0 NOT NULL, [MarketingSMS] nvarchar(1), [MarketingEMail] nvarchar(1), [RecordedDate] nvarchar(10), [RecordedTime] nvarchar(8), [RecordedBy] nvarchar(10), [CO] nvarchar(10), [Branch] nvarchar(10), [MacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[QRMMemberConsent]  ADD CONSTRAINT [QRMMemberConsent_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[QRMMemberMerges] ([RecID] int IDENTITY(1, 1) NOT NULL, [MemberTable] nvarchar(20), [MergedVIPNo] int DEFAULT 0 NOT NULL, [KeptVIPNo] int DEFAULT 0 NOT NULL, [MergedCardNo] nvarchar(30), [MergedCellNo] nvarchar(20), [UserCode] nvarchar(10), [CO] nvarchar(10), [Branch] nvarchar(10), [MacID] nvarchar(20), [MergeDate] nvarchar(10), [MergeTime] nvarchar(8), [Program] nvarchar(30), [Reason] nvarchar(200), [KeepUntil] nvarchar(10), [KeptValues] nvarchar(1) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[QRMMemberMerges]  ADD CONSTRAINT [QRMMemberMerges_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[QRMMemberMergeKept] ([RecID] int IDENTITY(1, 1) NOT NULL, [MemberTable] nvarchar(20), [MergedVIPNo] int DEFAULT 0 NOT NULL, [KeptVIPNo] int DEFAULT 0 NOT NULL, [KeepUntil] nvarchar(10), [Snapshot] nvarchar(max) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[QRMMemberMergeKept]  ADD CONSTRAINT [QRMMemberMergeKept_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberKeys_idx01] ON [dbo].[QRMMemberKeys]  ([MemberTable], [KeyKind], [KeyValue], [BirthDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberKeys_idx02] ON [dbo].[QRMMemberKeys]  ([MemberTable], [VIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberNames_idx01] ON [dbo].[QRMMemberNames]  ([MemberTable], [SortName], [MemberRecID]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberNames_idx02] ON [dbo].[QRMMemberNames]  ([MemberTable], [MemberRecID]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberHistory_idx01] ON [dbo].[QRMMemberHistory]  ([MemberTable], [VIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberConsent_idx01] ON [dbo].[QRMMemberConsent]  ([MemberTable], [VIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberMerges_idx01] ON [dbo].[QRMMemberMerges]  ([MemberTable], [MergedVIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberMerges_idx02] ON [dbo].[QRMMemberMerges]  ([MemberTable], [KeptVIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberMergeKept_idx01] ON [dbo].[QRMMemberMergeKept]  ([MemberTable], [MergedVIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [QRMMemberMergeKept_idx02] ON [dbo].[QRMMemberMergeKept]  ([MemberTable], [KeptVIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;
