-- A small catalogue in which each statement form appears once.

DROP TABLE [TempOld]

CREATE TABLE [dbo].[DOCPair] (
    [RecID] int IDENTITY(1, 1) NOT NULL,
    [CO] nvarchar(10),
    [OldCost] float DEFAULT 0 NOT NULL
)

ALTER TABLE [dbo].[DOCPair]
ADD CONSTRAINT [DOCPair_idx00] PRIMARY KEY ([RecID])

CREATE TABLE [dbo].[TempPair] (
    [RecID] int IDENTITY(1, 1) NOT NULL,
    [CO] nvarchar(10),
    [OldCost] float DEFAULT 0 NOT NULL
)

ALTER TABLE [dbo].[TempPair]
ADD CONSTRAINT [TempPair_idx00] PRIMARY KEY ([RecID])

CREATE TABLE [dbo].[SYSTax] (
    [RecID] int IDENTITY(1, 1) NOT NULL,
    [SeqNo] int NOT NULL DEFAULT 0,
    [TaxCode] nvarchar(2),
    [Notes] nvarchar(max),
    [Picture] image NULL,
    [DTODate] nvarchar(10),
    [DTOTime] nvarchar(8),
    [DTOUser] nvarchar(10),
    [DTOMacID] nvarchar(20)
)

ALTER TABLE [dbo].[SYSTax]
ADD CONSTRAINT [SYSTax_idx00] PRIMARY KEY ([RecID])

CREATE TABLE [dbo].[SYSBranch] (
    [RECID] int IDENTITY(1, 1) NOT NULL,
    [CO] nvarchar(10),
    [BRName] nvarchar(50)
)

ALTER TABLE [dbo].[SYSBranch]
ADD CONSTRAINT [SYSBranch_idx00] PRIMARY KEY ([RecID])

ALTER TABLE [dbo].[DOCPair]
DROP COLUMN [OldCost]

ALTER TABLE [dbo].[DOCPair]
ADD [Qty] float NOT NULL DEFAULT (0)

ALTER TABLE [dbo].[TempPair]
DROP COLUMN [OldCost]

ALTER TABLE [dbo].[TempPair]
ADD [Qty] float NOT NULL DEFAULT (0)

ALTER TABLE [dbo].[SYSTax]
ADD [SysLock] nvarchar(1) NOT NULL DEFAULT ('Y')

ALTER TABLE [dbo].[SYSTax]
ADD [Rank] int NOT NULL DEFAULT (0)

ALTER TABLE [dbo].[SYSTax]
ALTER COLUMN [Notes] nvarchar(max)

ALTER TABLE [dbo].[SYSBranch]
ALTER COLUMN [BRName] nvarchar(100)

ALTER TABLE [dbo].[SYSAudit]
ALTER COLUMN [CO] nvarchar(10)

ALTER TABLE [dbo].[SYSAudit]
ALTER COLUMN [Description1] nvarchar(150)

CREATE NONCLUSTERED INDEX [SYSTax_idx01]
ON [dbo].[SYSTax]  ([TaxCode])
WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)
ON [PRIMARY]

CREATE NONCLUSTERED INDEX [DOCPair_idx01]
ON [dbo].[DOCPair]  ([CO], [Qty])
WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)
ON [PRIMARY]
