-- The full catalogue once more on the upgraded database.

DROP TABLE [TempPURXPODetPrice] ;

CREATE TABLE [TempPURXPODetPrice] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Price] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPURXPODetPrice_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKPromoImages_orvrebuild] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [PromCode] nvarchar(10) COLLATE NOCASE, [PromoText] nvarchar(-1) COLLATE NOCASE, [Picture] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKPromoImages_idx00] PRIMARY KEY ([RecID]) ) ;
INSERT INTO [STKPromoImages_orvrebuild] ([RecID], [CO], [Branch], [PromCode], [PromoText], [Picture], [DTODate], [DTOTime], [DTOUser], [DTOMacID]) SELECT [RecID], [CO], [Branch], [PromCode], [PromoText], [Picture], [DTODate], [DTOTime], [DTOUser], [DTOMacID] FROM [STKPromoImages] ;
DROP TABLE [STKPromoImages] ;
ALTER TABLE [STKPromoImages_orvrebuild] RENAME TO [STKPromoImages] ;

CREATE INDEX [TempPURXPODetPrice_idx01] ON [TempPURXPODetPrice] ([CO], [Branch], [OrderNo], [LineNo]) ;

CREATE INDEX [TempPURXPODetPrice_idx02] ON [TempPURXPODetPrice] ([CO], [Branch], [OrderNo], [LineNo], [StockCode], [LinkCode], [PriceCode]) ;
