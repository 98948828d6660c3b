-- A small catalogue in which each statement form appears once.

DROP TABLE [TempOld] ;

CREATE TABLE [DOCPair] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [OldCost] float NOT NULL DEFAULT 0, CONSTRAINT [DOCPair_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPair] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [OldCost] float NOT NULL DEFAULT 0, CONSTRAINT [TempPair_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSTax] ([RecID] INTEGER NOT NULL, [SeqNo] int NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [Notes] nvarchar(-1) COLLATE NOCASE, [Picture] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSTax_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSBranch] ([RECID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [BRName] nvarchar(50) COLLATE NOCASE, CONSTRAINT [SYSBranch_idx00] PRIMARY KEY ([RECID]) ) ;

ALTER TABLE [DOCPair] DROP COLUMN [OldCost] ;

ALTER TABLE [DOCPair] ADD COLUMN [Qty] float NOT NULL DEFAULT 0 ;

ALTER TABLE [TempPair] DROP COLUMN [OldCost] ;

ALTER TABLE [TempPair] ADD COLUMN [Qty] float NOT NULL DEFAULT 0 ;

ALTER TABLE [SYSTax] ADD COLUMN [SysLock] nvarchar(1) COLLATE NOCASE NOT NULL DEFAULT 'Y' ;

ALTER TABLE [SYSTax] ADD COLUMN [Rank] int NOT NULL DEFAULT 0 ;

CREATE TABLE [SYSTax_orvrebuild] ([RecID] INTEGER NOT NULL, [SeqNo] int NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [Notes] nvarchar(-1) COLLATE NOCASE, [Picture] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, [SysLock] nvarchar(1) COLLATE NOCASE NOT NULL DEFAULT 'Y', [Rank] int NOT NULL DEFAULT 0, CONSTRAINT [SYSTax_idx00] PRIMARY KEY ([RecID]) ) ;
INSERT INTO [SYSTax_orvrebuild] ([RecID], [SeqNo], [TaxCode], [Notes], [Picture], [DTODate], [DTOTime], [DTOUser], [DTOMacID], [SysLock], [Rank]) SELECT [RecID], [SeqNo], [TaxCode], [Notes], [Picture], [DTODate], [DTOTime], [DTOUser], [DTOMacID], [SysLock], [Rank] FROM [SYSTax] ;
DROP TABLE [SYSTax] ;
ALTER TABLE [SYSTax_orvrebuild] RENAME TO [SYSTax] ;

CREATE TABLE [SYSBranch_orvrebuild] ([RECID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [BRName] nvarchar(100) COLLATE NOCASE, CONSTRAINT [SYSBranch_idx00] PRIMARY KEY ([RECID]) ) ;
INSERT INTO [SYSBranch_orvrebuild] ([RECID], [CO], [BRName]) SELECT [RECID], [CO], [BRName] FROM [SYSBranch] ;
DROP TABLE [SYSBranch] ;
ALTER TABLE [SYSBranch_orvrebuild] RENAME TO [SYSBranch] ;

CREATE TABLE [SYSAudit_orvrebuild] ([RecID] INTEGER, [CO] nvarchar(10) COLLATE NOCASE, [Description1] nvarchar(50) COLLATE NOCASE, CONSTRAINT [SYSAudit_idx00] PRIMARY KEY ([RecID]) ) ;
INSERT INTO [SYSAudit_orvrebuild] ([RecID], [CO], [Description1]) SELECT [RecID], [CO], [Description1] FROM [SYSAudit] ;
DROP TABLE [SYSAudit] ;
ALTER TABLE [SYSAudit_orvrebuild] RENAME TO [SYSAudit] ;

CREATE TABLE [SYSAudit_orvrebuild] ([RecID] INTEGER, [CO] nvarchar(10) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, CONSTRAINT [SYSAudit_idx00] PRIMARY KEY ([RecID]) ) ;
INSERT INTO [SYSAudit_orvrebuild] ([RecID], [CO], [Description1]) SELECT [RecID], [CO], [Description1] FROM [SYSAudit] ;
DROP TABLE [SYSAudit] ;
ALTER TABLE [SYSAudit_orvrebuild] RENAME TO [SYSAudit] ;

CREATE INDEX [SYSTax_idx01] ON [SYSTax] ([TaxCode]) ;

CREATE INDEX [DOCPair_idx01] ON [DOCPair] ([CO], [Qty]) ;
