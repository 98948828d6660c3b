-- The full catalogue on an empty database, then the workstation's version recorded.

CREATE TABLE [DOCHeader] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [TranTime] nvarchar(8) COLLATE NOCASE, [AP] int NOT NULL DEFAULT 0, [Account] nvarchar(20) COLLATE NOCASE, [AccName] nvarchar(50) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [SalesRep] nvarchar(10) COLLATE NOCASE, [VIPNo] int NOT NULL DEFAULT 0, [Reference] nvarchar(30) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [CCYCode] nvarchar(5) COLLATE NOCASE, [CCYRate] float NOT NULL DEFAULT 0, [GoodsValue] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxValue] float NOT NULL DEFAULT 0, [DocTotal] float NOT NULL DEFAULT 0, [Paid] float NOT NULL DEFAULT 0, [Change] float NOT NULL DEFAULT 0, [Notes] nvarchar(-1) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DOCHeader_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSParkHeader] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [TranTime] nvarchar(8) COLLATE NOCASE, [AP] int NOT NULL DEFAULT 0, [Account] nvarchar(20) COLLATE NOCASE, [AccName] nvarchar(50) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [SalesRep] nvarchar(10) COLLATE NOCASE, [VIPNo] int NOT NULL DEFAULT 0, [Reference] nvarchar(30) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [CCYCode] nvarchar(5) COLLATE NOCASE, [CCYRate] float NOT NULL DEFAULT 0, [GoodsValue] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxValue] float NOT NULL DEFAULT 0, [DocTotal] float NOT NULL DEFAULT 0, [Paid] float NOT NULL DEFAULT 0, [Change] float NOT NULL DEFAULT 0, [Notes] nvarchar(-1) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSParkHeader_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempHeader] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [TranTime] nvarchar(8) COLLATE NOCASE, [AP] int NOT NULL DEFAULT 0, [Account] nvarchar(20) COLLATE NOCASE, [AccName] nvarchar(50) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [SalesRep] nvarchar(10) COLLATE NOCASE, [VIPNo] int NOT NULL DEFAULT 0, [Reference] nvarchar(30) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [CCYCode] nvarchar(5) COLLATE NOCASE, [CCYRate] float NOT NULL DEFAULT 0, [GoodsValue] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxValue] float NOT NULL DEFAULT 0, [DocTotal] float NOT NULL DEFAULT 0, [Paid] float NOT NULL DEFAULT 0, [Change] float NOT NULL DEFAULT 0, [Notes] nvarchar(-1) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempHeader_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [ImportHeader] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [TranTime] nvarchar(8) COLLATE NOCASE, [AP] int NOT NULL DEFAULT 0, [Account] nvarchar(20) COLLATE NOCASE, [AccName] nvarchar(50) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [SalesRep] nvarchar(10) COLLATE NOCASE, [VIPNo] int NOT NULL DEFAULT 0, [Reference] nvarchar(30) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [CCYCode] nvarchar(5) COLLATE NOCASE, [CCYRate] float NOT NULL DEFAULT 0, [GoodsValue] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxValue] float NOT NULL DEFAULT 0, [DocTotal] float NOT NULL DEFAULT 0, [Paid] float NOT NULL DEFAULT 0, [Change] float NOT NULL DEFAULT 0, [Notes] nvarchar(-1) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [ImportHeader_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DOCDetails] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Description2] nvarchar(150) COLLATE NOCASE, [Description3] nvarchar(150) COLLATE NOCASE, [DeptCode] nvarchar(10) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Price] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [TaxValue] float NOT NULL DEFAULT 0, [LineTotal] float NOT NULL DEFAULT 0, [PromCode] nvarchar(10) COLLATE NOCASE, [VIPPoints] float NOT NULL DEFAULT 0, [SerialNo] nvarchar(30) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DOCDetails_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSParkDetails] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Description2] nvarchar(150) COLLATE NOCASE, [Description3] nvarchar(150) COLLATE NOCASE, [DeptCode] nvarchar(10) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Price] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [TaxValue] float NOT NULL DEFAULT 0, [LineTotal] float NOT NULL DEFAULT 0, [PromCode] nvarchar(10) COLLATE NOCASE, [VIPPoints] float NOT NULL DEFAULT 0, [SerialNo] nvarchar(30) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSParkDetails_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempDetails] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Description2] nvarchar(150) COLLATE NOCASE, [Description3] nvarchar(150) COLLATE NOCASE, [DeptCode] nvarchar(10) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Price] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [TaxValue] float NOT NULL DEFAULT 0, [LineTotal] float NOT NULL DEFAULT 0, [PromCode] nvarchar(10) COLLATE NOCASE, [VIPPoints] float NOT NULL DEFAULT 0, [SerialNo] nvarchar(30) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempDetails_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempDetailsParked] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Description2] nvarchar(150) COLLATE NOCASE, [Description3] nvarchar(150) COLLATE NOCASE, [DeptCode] nvarchar(10) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Price] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [TaxValue] float NOT NULL DEFAULT 0, [LineTotal] float NOT NULL DEFAULT 0, [PromCode] nvarchar(10) COLLATE NOCASE, [VIPPoints] float NOT NULL DEFAULT 0, [SerialNo] nvarchar(30) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempDetailsParked_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempComboDetails] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Description2] nvarchar(150) COLLATE NOCASE, [Description3] nvarchar(150) COLLATE NOCASE, [DeptCode] nvarchar(10) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Price] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [TaxValue] float NOT NULL DEFAULT 0, [LineTotal] float NOT NULL DEFAULT 0, [PromCode] nvarchar(10) COLLATE NOCASE, [VIPPoints] float NOT NULL DEFAULT 0, [SerialNo] nvarchar(30) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempComboDetails_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [ImportDetails] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Description2] nvarchar(150) COLLATE NOCASE, [Description3] nvarchar(150) COLLATE NOCASE, [DeptCode] nvarchar(10) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Price] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [TaxValue] float NOT NULL DEFAULT 0, [LineTotal] float NOT NULL DEFAULT 0, [PromCode] nvarchar(10) COLLATE NOCASE, [VIPPoints] float NOT NULL DEFAULT 0, [SerialNo] nvarchar(30) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [ImportDetails_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DOCPayments] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [TenderType] nvarchar(2) COLLATE NOCASE, [TenderForm] nvarchar(2) COLLATE NOCASE, [CCYCode] nvarchar(5) COLLATE NOCASE, [CCYRate] float NOT NULL DEFAULT 0, [Amount] float NOT NULL DEFAULT 0, [CCYAmount] float NOT NULL DEFAULT 0, [CardNo] nvarchar(30) COLLATE NOCASE, [AuthCode] nvarchar(20) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DOCPayments_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPayments] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [TenderType] nvarchar(2) COLLATE NOCASE, [TenderForm] nvarchar(2) COLLATE NOCASE, [CCYCode] nvarchar(5) COLLATE NOCASE, [CCYRate] float NOT NULL DEFAULT 0, [Amount] float NOT NULL DEFAULT 0, [CCYAmount] float NOT NULL DEFAULT 0, [CardNo] nvarchar(30) COLLATE NOCASE, [AuthCode] nvarchar(20) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPayments_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DOCSerials] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [SerialNo] nvarchar(30) COLLATE NOCASE, [IMEI2] nvarchar(30) COLLATE NOCASE, [Warranty] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DOCSerials_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempSerials] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [SerialNo] nvarchar(30) COLLATE NOCASE, [IMEI2] nvarchar(30) COLLATE NOCASE, [Warranty] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempSerials_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DOCVouchers] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [VoucherNo] nvarchar(30) COLLATE NOCASE, [VoucherType] nvarchar(2) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [ExpiryDate] nvarchar(10) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DOCVouchers_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempVouchers] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [VoucherNo] nvarchar(30) COLLATE NOCASE, [VoucherType] nvarchar(2) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [ExpiryDate] nvarchar(10) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempVouchers_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DOCBluPayments] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [TerminalID] nvarchar(20) COLLATE NOCASE, [CardType] nvarchar(20) COLLATE NOCASE, [CardNo] nvarchar(30) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [CashBack] float NOT NULL DEFAULT 0, [AuthCode] nvarchar(20) COLLATE NOCASE, [RetnCode] nvarchar(10) COLLATE NOCASE, [RetnMsg] nvarchar(1024) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DOCBluPayments_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempBluPayments] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [TerminalID] nvarchar(20) COLLATE NOCASE, [CardType] nvarchar(20) COLLATE NOCASE, [CardNo] nvarchar(30) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [CashBack] float NOT NULL DEFAULT 0, [AuthCode] nvarchar(20) COLLATE NOCASE, [RetnCode] nvarchar(10) COLLATE NOCASE, [RetnMsg] nvarchar(1024) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempBluPayments_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DOCDetLineDisp] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [DispText] nvarchar(100) COLLATE NOCASE, [DispValue] float NOT NULL DEFAULT 0, [DispColour] nvarchar(10) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DOCDetLineDisp_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [ORDDetLineDisp] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [DispText] nvarchar(100) COLLATE NOCASE, [DispValue] float NOT NULL DEFAULT 0, [DispColour] nvarchar(10) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [ORDDetLineDisp_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempDetLineDisp] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [DispText] nvarchar(100) COLLATE NOCASE, [DispValue] float NOT NULL DEFAULT 0, [DispColour] nvarchar(10) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempDetLineDisp_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSParkDetLineDisp] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [DispText] nvarchar(100) COLLATE NOCASE, [DispValue] float NOT NULL DEFAULT 0, [DispColour] nvarchar(10) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSParkDetLineDisp_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SvrTrig] ([RecID] INTEGER NOT NULL, [Status] nvarchar(1) COLLATE NOCASE, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [SubAccount] nvarchar(10) COLLATE NOCASE, [DocNo] nvarchar(30) COLLATE NOCASE, [TillNo] nvarchar(6) COLLATE NOCASE, [Text1] nvarchar(50) COLLATE NOCASE, [Text2] nvarchar(50) COLLATE NOCASE, [Text3] nvarchar(50) COLLATE NOCASE, [RetryCnt] int NOT NULL DEFAULT 0, [CreateDate] nvarchar(10) COLLATE NOCASE, [CreateTime] nvarchar(8) COLLATE NOCASE, [CreateUser] nvarchar(10) COLLATE NOCASE, [CreateMacID] nvarchar(20) COLLATE NOCASE, [ProcessDate] nvarchar(10) COLLATE NOCASE, [ProcessTime] nvarchar(8) COLLATE NOCASE, [ProcessUser] nvarchar(10) COLLATE NOCASE, [ProcessMacID] nvarchar(20) COLLATE NOCASE, [ReturnMsg] nvarchar(1024) COLLATE NOCASE, [SAPRetnCode] nvarchar(20) COLLATE NOCASE, [SAPRetnMsg] nvarchar(1024) COLLATE NOCASE, [SAPKey] nvarchar(50) COLLATE NOCASE, [APIRequest] nvarchar(-1) COLLATE NOCASE, [APIResponse] nvarchar(-1) COLLATE NOCASE, CONSTRAINT [SvrTrig_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSAudit] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [ModCode] nvarchar(3) COLLATE NOCASE, [AuditDate] nvarchar(10) COLLATE NOCASE, [AuditTime] nvarchar(8) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(30) COLLATE NOCASE, [Action] nvarchar(20) COLLATE NOCASE, [AuditText] nvarchar(1024) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSAudit_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSDebugLogs] ([RecID] INTEGER NOT NULL, [LogDate] nvarchar(10) COLLATE NOCASE, [LogTime] nvarchar(8) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [ExeName] nvarchar(50) COLLATE NOCASE, [Routine] nvarchar(100) COLLATE NOCASE, [LogText] nvarchar(-1) COLLATE NOCASE, CONSTRAINT [SYSDebugLogs_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SysControl] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [CtlCode] nvarchar(20) COLLATE NOCASE, [CtlValue] nvarchar(100) COLLATE NOCASE, [CtlDate] nvarchar(10) COLLATE NOCASE, [CtlNumber] int NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SysControl_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSCompany] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [COName] nvarchar(50) COLLATE NOCASE, [COBusAddress1] nvarchar(40) COLLATE NOCASE, [COBusAddress2] nvarchar(40) COLLATE NOCASE, [COBusAddress3] nvarchar(40) COLLATE NOCASE, [COBusAddress4] nvarchar(40) COLLATE NOCASE, [COPostAddress1] nvarchar(40) COLLATE NOCASE, [COPostAddress2] nvarchar(40) COLLATE NOCASE, [COPostAddress3] nvarchar(40) COLLATE NOCASE, [COPostAddress4] nvarchar(40) COLLATE NOCASE, [COPhone] nvarchar(40) COLLATE NOCASE, [COFax] nvarchar(40) COLLATE NOCASE, [COEmail] nvarchar(100) COLLATE NOCASE, [CORegNo] nvarchar(20) COLLATE NOCASE, [COVATNo] nvarchar(20) COLLATE NOCASE, [COGroup] nvarchar(10) COLLATE NOCASE, [COWebSite] nvarchar(100) COLLATE NOCASE, [COBankName] nvarchar(50) COLLATE NOCASE, [COBranchName] nvarchar(50) COLLATE NOCASE, [COBranchCode] nvarchar(20) COLLATE NOCASE, [COAccNo] nvarchar(20) COLLATE NOCASE, [COAccName] nvarchar(50) COLLATE NOCASE, [ShortName] nvarchar(30) COLLATE NOCASE, CONSTRAINT [SYSCompany_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSCodeMaster] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [CodeType] nvarchar(10) COLLATE NOCASE, [Code] nvarchar(10) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [SeqNo] int NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSCodeMaster_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSCoinMaster] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [CCYCode] nvarchar(5) COLLATE NOCASE, [CoinCode] nvarchar(10) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [CoinValue] float NOT NULL DEFAULT 0, [SeqNo] int NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSCoinMaster_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSCurrencyMst] ([RecID] INTEGER NOT NULL, [CCYCode] nvarchar(5) COLLATE NOCASE, [CCYName] nvarchar(50) COLLATE NOCASE, [CCYFactor] nvarchar(1) COLLATE NOCASE, [CCYSymbol] nvarchar(5) COLLATE NOCASE, [CCYNumCode] int NOT NULL DEFAULT 0, CONSTRAINT [SYSCurrencyMst_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSCurrencyRates] ([RecID] INTEGER NOT NULL, [CCYCode] nvarchar(5) COLLATE NOCASE, [RateDate] nvarchar(10) COLLATE NOCASE, [BuyRate] float NOT NULL DEFAULT 0, [SellRate] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSCurrencyRates_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSCardDevices] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [DeviceID] nvarchar(20) COLLATE NOCASE, [DeviceType] nvarchar(20) COLLATE NOCASE, [IPAddress] nvarchar(50) COLLATE NOCASE, [Port] int NOT NULL DEFAULT 0, [MerchantID] nvarchar(30) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSCardDevices_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSBranch] ([RECID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [BRName] nvarchar(50) COLLATE NOCASE, [ShortName] nvarchar(30) COLLATE NOCASE, [BRBusAddress1] nvarchar(40) COLLATE NOCASE, [BRBusAddress2] nvarchar(40) COLLATE NOCASE, [BRBusAddress3] nvarchar(40) COLLATE NOCASE, [BRBusAddress4] nvarchar(40) COLLATE NOCASE, [BRPostAddress1] nvarchar(40) COLLATE NOCASE, [BRPostAddress2] nvarchar(40) COLLATE NOCASE, [BRPostAddress3] nvarchar(40) COLLATE NOCASE, [BRPostAddress4] nvarchar(40) COLLATE NOCASE, [BRTel] nvarchar(40) COLLATE NOCASE, [BRFax] nvarchar(40) COLLATE NOCASE, [BREmail] nvarchar(100) COLLATE NOCASE, [TradingBranch] nvarchar(1) COLLATE NOCASE, [BranchCategory] nvarchar(1) COLLATE NOCASE, [BranchType] nvarchar(1) COLLATE NOCASE, [Online] nvarchar(1) COLLATE NOCASE, [BRWebSite] nvarchar(100) COLLATE NOCASE, [Loyalty] nvarchar(1) COLLATE NOCASE, [BRBankName] nvarchar(50) COLLATE NOCASE, [BRBranchName] nvarchar(50) COLLATE NOCASE, [BRBranchCode] nvarchar(20) COLLATE NOCASE, [BRAccNo] nvarchar(20) COLLATE NOCASE, [BRAccName] nvarchar(50) COLLATE NOCASE, CONSTRAINT [SYSBranch_idx00] PRIMARY KEY ([RECID]) ) ;

CREATE TABLE [SYSBRShare] ([RECID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [SHSTK] nvarchar(10) COLLATE NOCASE, [SHCRD] nvarchar(10) COLLATE NOCASE, [SHDEB] nvarchar(10) COLLATE NOCASE, [SHGLG] nvarchar(10) COLLATE NOCASE, [SHPUR] nvarchar(10) COLLATE NOCASE, [SHVIP] nvarchar(10) COLLATE NOCASE, CONSTRAINT [SYSBRShare_idx00] PRIMARY KEY ([RECID]) ) ;

CREATE TABLE [SYSAP] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [AP] int NOT NULL DEFAULT 0, [FromDate] nvarchar(10) COLLATE NOCASE, [ToDate] nvarchar(10) COLLATE NOCASE, [YearEnd] nvarchar(1) COLLATE NOCASE, [YearEndRun] nvarchar(30) COLLATE NOCASE, [APActive] nvarchar(1) COLLATE NOCASE, [APOpen] nvarchar(1) COLLATE NOCASE, [GLYear] int NOT NULL DEFAULT 0, CONSTRAINT [SYSAP_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSGrpAccess] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [UserGroup] nvarchar(10) COLLATE NOCASE, [ModCode] nvarchar(3) COLLATE NOCASE, [AccessNo] int NOT NULL DEFAULT 0, [AccessName] nvarchar(200) COLLATE NOCASE, [Options] nvarchar(1) COLLATE NOCASE, CONSTRAINT [SYSGrpAccess_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSGrpParam] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [UserGroup] nvarchar(10) COLLATE NOCASE, [ModCode] nvarchar(3) COLLATE NOCASE, [ParamNo] int NOT NULL DEFAULT 0, [ParamValue] nvarchar(50) COLLATE NOCASE, CONSTRAINT [SYSGrpParam_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSParameter] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [ModCode] nvarchar(3) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [ParamNo] int NOT NULL DEFAULT 0, [ParamName] nvarchar(100) COLLATE NOCASE, [ParamValue] nvarchar(-1) COLLATE NOCASE, [ParamType] nvarchar(1) COLLATE NOCASE, CONSTRAINT [SYSParameter_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSTender] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [TenderType] nvarchar(2) COLLATE NOCASE, [TenderForm] nvarchar(2) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [CCYCode] nvarchar(5) COLLATE NOCASE, [OpenDrawer] nvarchar(1) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSTender_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSSalesReps] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [RepCode] nvarchar(10) COLLATE NOCASE, [RepName] nvarchar(50) COLLATE NOCASE, [CommPerc] float NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSSalesReps_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSTillControl] ([RecID] INTEGER NOT NULL, [PCName] nvarchar(50) COLLATE NOCASE, [DBVersion] nvarchar(20) COLLATE NOCASE, [LastMaint] nvarchar(10) COLLATE NOCASE, [LastUpgrade] nvarchar(10) COLLATE NOCASE, CONSTRAINT [SYSTillControl_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSUser] ([RecID] INTEGER NOT NULL, [UserCode] nvarchar(10) COLLATE NOCASE, [UserPswd] nvarchar(50) COLLATE NOCASE, [UserName] nvarchar(50) COLLATE NOCASE, [UserID] int NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [DefCO] nvarchar(10) COLLATE NOCASE, [PswdDate] nvarchar(10) COLLATE NOCASE, [DefBranch] nvarchar(10) COLLATE NOCASE, [DefSalesrep] nvarchar(10) COLLATE NOCASE, [DefAccount] nvarchar(10) COLLATE NOCASE, [DefTillNo] nvarchar(5) COLLATE NOCASE, [InUse] nvarchar(1) COLLATE NOCASE, [UserGroup] nvarchar(5) COLLATE NOCASE, [Supervisor] nvarchar(1) COLLATE NOCASE, [SuperCardNo] nvarchar(20) COLLATE NOCASE, [AllowViewCost] nvarchar(1) COLLATE NOCASE, [AllowViewProfit] nvarchar(1) COLLATE NOCASE, [AllowCash] nvarchar(1) COLLATE NOCASE, [AllowCheques] nvarchar(1) COLLATE NOCASE, [AllowCreditcards] nvarchar(1) COLLATE NOCASE, [AllowVouchers] nvarchar(1) COLLATE NOCASE, [AllowTransfers] nvarchar(1) COLLATE NOCASE, [AllowWallets] nvarchar(1) COLLATE NOCASE, [AllowTenderType1] nvarchar(1) COLLATE NOCASE, [AllowTenderType2] nvarchar(1) COLLATE NOCASE, [AllowTenderType3] nvarchar(1) COLLATE NOCASE, [AllowTenderType4] nvarchar(1) COLLATE NOCASE, [AllowCCY] nvarchar(1) COLLATE NOCASE, [CCYCode1] nvarchar(5) COLLATE NOCASE, [CCYCode2] nvarchar(5) COLLATE NOCASE, [CCYCode3] nvarchar(5) COLLATE NOCASE, [CCYCode4] nvarchar(5) COLLATE NOCASE, [CCYCode5] nvarchar(5) COLLATE NOCASE, [TenderType1] nvarchar(2) COLLATE NOCASE, [TenderType2] nvarchar(2) COLLATE NOCASE, [TenderType3] nvarchar(2) COLLATE NOCASE, [TenderType4] nvarchar(2) COLLATE NOCASE, [TenderForm1] nvarchar(2) COLLATE NOCASE, [TenderForm2] nvarchar(2) COLLATE NOCASE, [TenderForm3] nvarchar(2) COLLATE NOCASE, [TenderForm4] nvarchar(2) COLLATE NOCASE, [Tender1CCY] nvarchar(5) COLLATE NOCASE, [Tender2CCY] nvarchar(5) COLLATE NOCASE, [Tender3CCY] nvarchar(5) COLLATE NOCASE, [Tender4CCY] nvarchar(5) COLLATE NOCASE, [LimitCash] float NOT NULL DEFAULT 0, [LimitCheques] float NOT NULL DEFAULT 0, [LimitCreditcards] float NOT NULL DEFAULT 0, [LimitVouchers] float NOT NULL DEFAULT 0, [LimitTransfers] float NOT NULL DEFAULT 0, [LimitWallets] float NOT NULL DEFAULT 0, [LimitTenderType1] float NOT NULL DEFAULT 0, [LimitTenderType2] float NOT NULL DEFAULT 0, [LimitTenderType3] float NOT NULL DEFAULT 0, [LimitTenderType4] float NOT NULL DEFAULT 0, [DefWH] nvarchar(5) COLLATE NOCASE, [DefaultPrinter] nvarchar(50) COLLATE NOCASE, [UseSession] nvarchar(1) COLLATE NOCASE, [EMail] nvarchar(100) COLLATE NOCASE, [CellNo] nvarchar(20) COLLATE NOCASE, [LastLogDate] nvarchar(10) COLLATE NOCASE, [LastLogTime] nvarchar(8) COLLATE NOCASE, [LastLogEXE] nvarchar(20) COLLATE NOCASE, [LastLogMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSUser_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSUserAccess] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [ModCode] nvarchar(3) COLLATE NOCASE, [AccessNo] int NOT NULL DEFAULT 0, [AccessName] nvarchar(200) COLLATE NOCASE, [Options] nvarchar(1) COLLATE NOCASE, CONSTRAINT [SYSUserAccess_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSUserBiometrics] ([RecID] INTEGER NOT NULL, [UserCode] nvarchar(10) COLLATE NOCASE, [FingerNo] int NOT NULL DEFAULT 0, [Template] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSUserBiometrics_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSUserComp] ([RecID] INTEGER NOT NULL, [UserCode] nvarchar(10) COLLATE NOCASE, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [ModCode] nvarchar(3) COLLATE NOCASE, CONSTRAINT [SYSUserComp_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSUserForms] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [FormCode] nvarchar(20) COLLATE NOCASE, [Printer] nvarchar(100) COLLATE NOCASE, [Copies] int NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSUserForms_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSUserGroup] ([RECID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [UserGroup] nvarchar(10) COLLATE NOCASE, [GroupDesc] nvarchar(50) COLLATE NOCASE, [GroupType] nvarchar(1) COLLATE NOCASE, [AllowCash] nvarchar(1) COLLATE NOCASE, [AllowCheques] nvarchar(1) COLLATE NOCASE, [AllowCreditCards] nvarchar(1) COLLATE NOCASE, [AllowVouchers] nvarchar(1) COLLATE NOCASE, [AllowTransfers] nvarchar(1) COLLATE NOCASE, [AllowWallets] nvarchar(1) COLLATE NOCASE, [AllowTenderType1] nvarchar(1) COLLATE NOCASE, [AllowTenderType2] nvarchar(1) COLLATE NOCASE, [AllowTenderType3] nvarchar(1) COLLATE NOCASE, [AllowTenderType4] nvarchar(1) COLLATE NOCASE, [TenderType1] nvarchar(2) COLLATE NOCASE, [TenderType2] nvarchar(2) COLLATE NOCASE, [TenderType3] nvarchar(2) COLLATE NOCASE, [TenderType4] nvarchar(2) COLLATE NOCASE, [TenderForm1] nvarchar(2) COLLATE NOCASE, [TenderForm2] nvarchar(2) COLLATE NOCASE, [TenderForm3] nvarchar(2) COLLATE NOCASE, [TenderForm4] nvarchar(2) COLLATE NOCASE, [LimitCash] float NOT NULL DEFAULT 0, [LimitCheques] float NOT NULL DEFAULT 0, [LimitCreditCards] float NOT NULL DEFAULT 0, [LimitVouchers] float NOT NULL DEFAULT 0, [LimitTransfers] float NOT NULL DEFAULT 0, [LimitWallets] float NOT NULL DEFAULT 0, [LimitTenderType1] float NOT NULL DEFAULT 0, [LimitTenderType2] float NOT NULL DEFAULT 0, [LimitTenderType3] float NOT NULL DEFAULT 0, [LimitTenderType4] float NOT NULL DEFAULT 0, [AllowSaleGroup] nvarchar(1) COLLATE NOCASE, [BlockSaleGroup] nvarchar(1) COLLATE NOCASE, [AllowViewCost] nvarchar(1) COLLATE NOCASE, [AllowViewProfit] nvarchar(1) COLLATE NOCASE, CONSTRAINT [SYSUserGroup_idx00] PRIMARY KEY ([RECID]) ) ;

CREATE TABLE [SYSUserParam] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [ModCode] nvarchar(3) COLLATE NOCASE, [ParamNo] int NOT NULL DEFAULT 0, [ParamValue] nvarchar(100) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSUserParam_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSUserSMS] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [SMS] nvarchar(1) COLLATE NOCASE, [EMail] nvarchar(1) COLLATE NOCASE, [TxtHeader] nvarchar(1024) COLLATE NOCASE, [TxtTrailer] nvarchar(1024) COLLATE NOCASE, [MsgType] nvarchar(1) COLLATE NOCASE, CONSTRAINT [SYSUserSMS_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSTax] ([RecID] INTEGER NOT NULL, [SeqNo] int NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [TaxDesc] nvarchar(50) COLLATE NOCASE, [TaxRate] float NOT NULL DEFAULT 0, [SARSTaxCode] nvarchar(20) COLLATE NOCASE, [SARSTaxDesc] nvarchar(200) COLLATE NOCASE, [FromDate] nvarchar(10) COLLATE NOCASE, [ToDate] nvarchar(10) COLLATE NOCASE, [SysLock] nvarchar(1) COLLATE NOCASE, CONSTRAINT [SYSTax_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSTxTp] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [ModCode] nvarchar(3) COLLATE NOCASE, [NumberType] nvarchar(12) COLLATE NOCASE, [Sign] int NOT NULL DEFAULT 0, [PrintForm] nvarchar(20) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSTxTp_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSPrices] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [InclTax] nvarchar(1) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSPrices_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSRepImages] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [ImageCode] nvarchar(10) COLLATE NOCASE, [ImageName] nvarchar(100) COLLATE NOCASE, [ImageData] image, CONSTRAINT [SYSRepImages_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SysRepTemplates] ([RecID] INTEGER NOT NULL, [ModCode] nvarchar(3) COLLATE NOCASE, [TemplateCode] nvarchar(20) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Template] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SysRepTemplates_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSDefForms] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [FormCode] nvarchar(20) COLLATE NOCASE, [Printer] nvarchar(100) COLLATE NOCASE, [Copies] int NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSDefForms_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSDefAltForms] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [FormCode] nvarchar(20) COLLATE NOCASE, [AltFormCode] nvarchar(20) COLLATE NOCASE, [Printer] nvarchar(100) COLLATE NOCASE, [Copies] int NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSDefAltForms_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSForms] ([RecID] INTEGER NOT NULL, [ModCode] nvarchar(3) COLLATE NOCASE, [FormCode] nvarchar(20) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [FormType] nvarchar(10) COLLATE NOCASE, [FormData] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSForms_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSSettings] ([RecID] INTEGER NOT NULL, [DefCO] varchar(10) COLLATE NOCASE, [DefBranch] varchar(10) COLLATE NOCASE, [DefHQBranch] varchar(10) COLLATE NOCASE, [SetCode] varchar(20) COLLATE NOCASE, [SetValue] varchar(255) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSSettings_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSVersions] ([RecID] INTEGER NOT NULL, [ExeName] varchar(50) COLLATE NOCASE, [ExeVersion] varchar(20) COLLATE NOCASE, [ExeDate] varchar(10) COLLATE NOCASE, [MacID] varchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSVersions_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSNumbers] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [ModCode] nvarchar(6) COLLATE NOCASE, [TxTp] nvarchar(12) COLLATE NOCASE, [FieldCode] nvarchar(40) COLLATE NOCASE, [Number] int NOT NULL DEFAULT 0, CONSTRAINT [SYSNumbers_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSMessage] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [MsgDate] nvarchar(10) COLLATE NOCASE, [MsgTime] nvarchar(8) COLLATE NOCASE, [MsgFrom] nvarchar(10) COLLATE NOCASE, [MsgStatus] nvarchar(1) COLLATE NOCASE, [MsgText] nvarchar(-1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSMessage_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSMonitor2] ([RecID] INTEGER NOT NULL, [MacID] nvarchar(20) COLLATE NOCASE, [ExeName] nvarchar(50) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [LastDate] nvarchar(10) COLLATE NOCASE, [LastTime] nvarchar(8) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, CONSTRAINT [SYSMonitor2_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SysInfinityLogs] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [LogDate] nvarchar(10) COLLATE NOCASE, [LogTime] nvarchar(8) COLLATE NOCASE, [Request] nvarchar(-1) COLLATE NOCASE, [Response] nvarchar(-1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SysInfinityLogs_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SYSSaveGrids] ([RecID] INTEGER NOT NULL, [UserCode] nvarchar(10) COLLATE NOCASE, [FormName] nvarchar(50) COLLATE NOCASE, [GridName] nvarchar(50) COLLATE NOCASE, [GridLayout] nvarchar(-1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SYSSaveGrids_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [SysUpgradeCABFiles] ([RecID] INTEGER NOT NULL, [FileName] nvarchar(100) COLLATE NOCASE, [FileVersion] nvarchar(20) COLLATE NOCASE, [FileDate] nvarchar(10) COLLATE NOCASE, [FileData] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [SysUpgradeCABFiles_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DEBMaster] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [Name] nvarchar(100) COLLATE NOCASE, [Address1] nvarchar(50) COLLATE NOCASE, [Address2] nvarchar(50) COLLATE NOCASE, [Address3] nvarchar(50) COLLATE NOCASE, [Address4] nvarchar(50) COLLATE NOCASE, [PostCode] nvarchar(10) COLLATE NOCASE, [Telephone] nvarchar(20) COLLATE NOCASE, [Cellphone] nvarchar(20) COLLATE NOCASE, [EMail] nvarchar(100) COLLATE NOCASE, [VATNo] nvarchar(20) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [CreditLimit] float NOT NULL DEFAULT 0, [Terms] int NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [OnHold] nvarchar(1) COLLATE NOCASE, [VIPNo] int NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DEBMaster_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DEBBalance] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [AP] int NOT NULL DEFAULT 0, [Opening] float NOT NULL DEFAULT 0, [Debits] float NOT NULL DEFAULT 0, [Credits] float NOT NULL DEFAULT 0, [Closing] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DEBBalance_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DEBContacts] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [DebtorType] nvarchar(1) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [Title] nvarchar(10) COLLATE NOCASE, [Name] nvarchar(50) COLLATE NOCASE, [Surname] nvarchar(50) COLLATE NOCASE, [Birthday] nvarchar(10) COLLATE NOCASE, [Designation] nvarchar(20) COLLATE NOCASE, [ResTelCode1] nvarchar(5) COLLATE NOCASE, [ResTelPhone1] nvarchar(20) COLLATE NOCASE, [ResTelCode2] nvarchar(5) COLLATE NOCASE, [ResTelPhone2] nvarchar(20) COLLATE NOCASE, [BizTelCode1] nvarchar(5) COLLATE NOCASE, [BizTelPhone1] nvarchar(20) COLLATE NOCASE, [CellPhone] nvarchar(20) COLLATE NOCASE, [BizFaxCode1] nvarchar(5) COLLATE NOCASE, [BizFax] nvarchar(20) COLLATE NOCASE, [Department] nvarchar(20) COLLATE NOCASE, [EMail] nvarchar(70) COLLATE NOCASE, [Website] nvarchar(1024) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, [TelPhone] nvarchar(20) COLLATE NOCASE, [Fax] nvarchar(20) COLLATE NOCASE, [MailStmt] nvarchar(1) COLLATE NOCASE, [MailInv] nvarchar(1) COLLATE NOCASE, [MailOTP] nvarchar(1) COLLATE NOCASE, [SMSOTP] nvarchar(1) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [PrtySeq] int NOT NULL DEFAULT 0, [SMSTxans] nvarchar(1) COLLATE NOCASE, [SMSMarketing] nvarchar(1) COLLATE NOCASE, CONSTRAINT [DEBContacts_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DEBDeals] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [DealPrice] float NOT NULL DEFAULT 0, [DiscPerc] float NOT NULL DEFAULT 0, [FromDate] nvarchar(10) COLLATE NOCASE, [ToDate] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DEBDeals_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DEBDeptPrice] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [DeptCode] nvarchar(10) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [DiscPerc] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DEBDeptPrice_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DEBStockPrice] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [Price] float NOT NULL DEFAULT 0, [FromDate] nvarchar(10) COLLATE NOCASE, [ToDate] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DEBStockPrice_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKMaster] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [Barcode] nvarchar(30) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Description2] nvarchar(150) COLLATE NOCASE, [Description3] nvarchar(150) COLLATE NOCASE, [DeptCode] nvarchar(10) COLLATE NOCASE, [SupplierCode] nvarchar(10) COLLATE NOCASE, [UnitSize] nvarchar(10) COLLATE NOCASE, [TaxCode] nvarchar(2) COLLATE NOCASE, [Cost] float NOT NULL DEFAULT 0, [AvgCost] float NOT NULL DEFAULT 0, [OnHand] float NOT NULL DEFAULT 0, [ReorderLevel] float NOT NULL DEFAULT 0, [Serialised] nvarchar(1) COLLATE NOCASE, [Kit] nvarchar(1) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [Picture] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKMaster_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKTempBal] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [OnHand] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKTempBal_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKMstSplitCodes] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [SplitCode] nvarchar(25) COLLATE NOCASE, [SplitQty] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKMstSplitCodes_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKMstSizes] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [SizeCode] nvarchar(10) COLLATE NOCASE, [Barcode] nvarchar(30) COLLATE NOCASE, [OnHand] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKMstSizes_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKMstAssItems] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [AssStockCode] nvarchar(25) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKMstAssItems_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKPrice] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Price] float NOT NULL DEFAULT 0, [PriceIncl] float NOT NULL DEFAULT 0, [FromDate] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKPrice_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKAltBarcodes] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [Barcode] nvarchar(30) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKAltBarcodes_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKAltStockCodes] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [AltStockCode] nvarchar(25) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKAltStockCodes_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKAltSuppliers] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [SupplierCode] nvarchar(10) COLLATE NOCASE, [SupplierItem] nvarchar(25) COLLATE NOCASE, [Cost] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKAltSuppliers_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKComboHdr] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [ComboCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [FromDate] nvarchar(10) COLLATE NOCASE, [ToDate] nvarchar(10) COLLATE NOCASE, [ComboPrice] float NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKComboHdr_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKComboDet] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [ComboCode] nvarchar(25) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Price] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKComboDet_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKCprHdr] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [CprCode] nvarchar(10) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [FromDate] nvarchar(10) COLLATE NOCASE, [ToDate] nvarchar(10) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKCprHdr_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKCprDet] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [CprCode] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [Price] float NOT NULL DEFAULT 0, [DiscPerc] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKCprDet_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKCprDeb] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [CprCode] nvarchar(10) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKCprDeb_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKCPRGroup] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [CprCode] nvarchar(10) COLLATE NOCASE, [GroupCode] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKCPRGroup_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKCPRSupplier] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [CprCode] nvarchar(10) COLLATE NOCASE, [SupplierCode] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKCPRSupplier_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKCPRVIPCats] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [CprCode] nvarchar(10) COLLATE NOCASE, [VIPCatCode] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKCPRVIPCats_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKKitMaster] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [KitCode] nvarchar(25) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKKitMaster_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKSerialMst] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [SerialNo] nvarchar(30) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [InDocNo] nvarchar(20) COLLATE NOCASE, [OutDocNo] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKSerialMst_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKVarPromHdr] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [PromCode] nvarchar(10) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [FromDate] nvarchar(10) COLLATE NOCASE, [ToDate] nvarchar(10) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKVarPromHdr_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKVarPromDet] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [PromCode] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [PromPrice] float NOT NULL DEFAULT 0, [MinQty] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKVarPromDet_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKVarPromDeb] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [PromCode] nvarchar(10) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKVarPromDeb_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKQuickScan] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [MenuCode] nvarchar(10) COLLATE NOCASE, [ButtonNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [Caption] nvarchar(50) COLLATE NOCASE, [Colour] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKQuickScan_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKQuickScanSubMenu] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [MenuCode] nvarchar(10) COLLATE NOCASE, [SubMenuCode] nvarchar(10) COLLATE NOCASE, [Caption] nvarchar(50) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKQuickScanSubMenu_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKProperty] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [PropertyCode] nvarchar(10) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKProperty_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKPromoImages] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [PromCode] nvarchar(10) COLLATE NOCASE, [PromoText] nvarchar(-1) COLLATE NOCASE, [Picture] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKPromoImages_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKBluProducts] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [ProductCode] nvarchar(20) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKBluProducts_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKBinLoc] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [BinCode] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKBinLoc_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSAirtimeMaster] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [ProviderCode] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [Denomination] float NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSAirtimeMaster_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSCOFMaster] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [TillName] nvarchar(50) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [Printer] nvarchar(100) COLLATE NOCASE, [Drawer] nvarchar(50) COLLATE NOCASE, [Display] nvarchar(50) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSCOFMaster_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSTillMaster] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [SessionNo] int NOT NULL DEFAULT 0, [OpenDate] nvarchar(10) COLLATE NOCASE, [OpenTime] nvarchar(8) COLLATE NOCASE, [Float] float NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSTillMaster_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSTillHistory] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [SessionNo] int NOT NULL DEFAULT 0, [TranDate] nvarchar(10) COLLATE NOCASE, [OpenTime] nvarchar(8) COLLATE NOCASE, [CloseTime] nvarchar(8) COLLATE NOCASE, [Float] float NOT NULL DEFAULT 0, [Takings] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSTillHistory_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSPayOuts] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [DocNo] nvarchar(15) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [PayOutCode] nvarchar(10) COLLATE NOCASE, [Reason] nvarchar(100) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSPayOuts_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSTillPickUps] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [DocNo] nvarchar(15) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSTillPickUps_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSTillPickUpCount] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [DocNo] nvarchar(15) COLLATE NOCASE, [CoinCode] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Amount] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSTillPickUpCount_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSTillAudit] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [Action] nvarchar(20) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSTillAudit_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSTillCount] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [TenderType] nvarchar(2) COLLATE NOCASE, [Counted] float NOT NULL DEFAULT 0, [Expected] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSTillCount_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSVoidsHdr] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [SuperCode] nvarchar(10) COLLATE NOCASE, [Reason] nvarchar(100) COLLATE NOCASE, [DocTotal] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSVoidsHdr_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSVoidsDet] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Price] float NOT NULL DEFAULT 0, [SuperCode] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSVoidsDet_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSVouchers] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [VoucherNo] nvarchar(30) COLLATE NOCASE, [VoucherType] nvarchar(2) COLLATE NOCASE, [IssueDate] nvarchar(10) COLLATE NOCASE, [ExpiryDate] nvarchar(10) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [Balance] float NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSVouchers_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSCashiers] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [UserCode] nvarchar(10) COLLATE NOCASE, [CardNo] nvarchar(20) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSCashiers_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSCashGuardLog] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TillNo] nvarchar(5) COLLATE NOCASE, [LogDate] nvarchar(10) COLLATE NOCASE, [LogTime] nvarchar(8) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [LogText] nvarchar(1024) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSCashGuardLog_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSVIPCategory] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [VIPCatCode] nvarchar(10) COLLATE NOCASE, [Description] nvarchar(50) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSVIPCategory_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSVIPDocs] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [VIPNo] int NOT NULL DEFAULT 0, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [DocTotal] float NOT NULL DEFAULT 0, [Points] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSVIPDocs_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSVIPMembers] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [VIPNo] int NOT NULL DEFAULT 0, [SourceBranch] nvarchar(10) COLLATE NOCASE, [VIPCardNo] nvarchar(30) COLLATE NOCASE, [Name] nvarchar(100) COLLATE NOCASE, [Title] nvarchar(10) COLLATE NOCASE, [Address1] nvarchar(50) COLLATE NOCASE, [Address2] nvarchar(50) COLLATE NOCASE, [Address3] nvarchar(50) COLLATE NOCASE, [Address4] nvarchar(50) COLLATE NOCASE, [PostCode] nvarchar(10) COLLATE NOCASE, [CellNo] nvarchar(20) COLLATE NOCASE, [Telephone] nvarchar(20) COLLATE NOCASE, [EMail] nvarchar(100) COLLATE NOCASE, [DateJoined] nvarchar(10) COLLATE NOCASE, [BirthDate] nvarchar(10) COLLATE NOCASE, [IDNo] nvarchar(30) COLLATE NOCASE, [Gender] nvarchar(1) COLLATE NOCASE, [Status] nvarchar(1) COLLATE NOCASE, [VIPCatCode] nvarchar(10) COLLATE NOCASE, [VIPPackCode] nvarchar(10) COLLATE NOCASE, [VIPGradeCode] nvarchar(10) COLLATE NOCASE, [DEBAccount] nvarchar(10) COLLATE NOCASE, [VendorCardNo] nvarchar(30) COLLATE NOCASE, [Area] nvarchar(50) COLLATE NOCASE, [Suburb] nvarchar(100) COLLATE NOCASE, [MemberPswd] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSVIPMembers_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSVIPMemCats] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [VIPNo] int NOT NULL DEFAULT 0, [VIPCatCode] nvarchar(10) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSVIPMemCats_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [POSVIPTxan] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [SourceBranch] nvarchar(10) COLLATE NOCASE, [VIPNo] int NOT NULL DEFAULT 0, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [Points] float NOT NULL DEFAULT 0, [Amount] float NOT NULL DEFAULT 0, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [POSVIPTxan_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [DOCSignatures] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [Signature] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [DOCSignatures_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempDOCSignatures] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [Signature] image, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempDOCSignatures_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGLGSplits] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [GLAccount] nvarchar(20) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [CostCentre] nvarchar(10) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGLGSplits_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDBinBox] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [BinCode] nvarchar(10) COLLATE NOCASE, [BoxNo] nvarchar(20) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDBinBox_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDBoxes] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [BoxNo] nvarchar(20) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Weight] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDBoxes_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDClm] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [ClaimCode] nvarchar(10) COLLATE NOCASE, [ClaimPerc] float NOT NULL DEFAULT 0, [ClaimValue] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDClm_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDDisc] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [DiscCode] nvarchar(10) COLLATE NOCASE, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDDisc_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDetl] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [LineTotal] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDetl_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDPrice] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [PriceCode] nvarchar(2) COLLATE NOCASE, [OldPrice] float NOT NULL DEFAULT 0, [NewPrice] float NOT NULL DEFAULT 0, [Markup] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDPrice_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDReb] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [RebateCode] nvarchar(10) COLLATE NOCASE, [RebatePerc] float NOT NULL DEFAULT 0, [RebateValue] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDReb_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDScan] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [Barcode] nvarchar(30) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDScan_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDSer] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [SerialNo] nvarchar(30) COLLATE NOCASE, [IMEI2] nvarchar(30) COLLATE NOCASE, [Warranty] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDSer_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDTally] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [TallyCode] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Variance] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDTally_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVDSizes] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [SizeCode] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVDSizes_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVHChg] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [ChargeCode] nvarchar(10) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Amount] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVHChg_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVHDisc] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [DiscCode] nvarchar(10) COLLATE NOCASE, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVHDisc_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVHead] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [SupplierCode] nvarchar(10) COLLATE NOCASE, [SuppInvNo] nvarchar(20) COLLATE NOCASE, [GRVDate] nvarchar(10) COLLATE NOCASE, [AP] int NOT NULL DEFAULT 0, [Reference] nvarchar(30) COLLATE NOCASE, [GoodsValue] float NOT NULL DEFAULT 0, [TaxValue] float NOT NULL DEFAULT 0, [DocTotal] float NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVHead_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVHSupp] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [SupplierCode] nvarchar(10) COLLATE NOCASE, [SuppName] nvarchar(50) COLLATE NOCASE, [SuppVATNo] nvarchar(20) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVHSupp_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVHTally] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [TallyCode] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVHTally_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempGRVHPOrd] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [GRVNo] nvarchar(20) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [OrderDate] nvarchar(10) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempGRVHPOrd_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPurOrdDet] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [TaxCode] nvarchar(2) COLLATE NOCASE, [LineTotal] float NOT NULL DEFAULT 0, [DelivDate] nvarchar(10) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPurOrdDet_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPurOrdDetClaim] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [ClaimCode] nvarchar(10) COLLATE NOCASE, [ClaimPerc] float NOT NULL DEFAULT 0, [ClaimValue] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPurOrdDetClaim_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPurOrdDetDis] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [DiscCode] nvarchar(10) COLLATE NOCASE, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPurOrdDetDis_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPurOrdDetPrice] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [PriceCode] nvarchar(2) COLLATE NOCASE, [OldPrice] float NOT NULL DEFAULT 0, [NewPrice] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPurOrdDetPrice_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPurOrdDetSizes] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [SizeCode] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPurOrdDetSizes_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPurOrdHdr] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [DestCO] nvarchar(10) COLLATE NOCASE, [DestBranch] nvarchar(10) COLLATE NOCASE, [SupplierCode] nvarchar(10) COLLATE NOCASE, [OrderDate] nvarchar(10) COLLATE NOCASE, [DelivDate] nvarchar(10) COLLATE NOCASE, [Reference] nvarchar(30) COLLATE NOCASE, [GoodsValue] float NOT NULL DEFAULT 0, [TaxValue] float NOT NULL DEFAULT 0, [DocTotal] float NOT NULL DEFAULT 0, [Status] nvarchar(1) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPurOrdHdr_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPurOrdHdrRule] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [RuleCode] nvarchar(10) COLLATE NOCASE, [RuleValue] nvarchar(50) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPurOrdHdrRule_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPurOrdHdrClaim] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [ClaimCode] nvarchar(10) COLLATE NOCASE, [ClaimPerc] float NOT NULL DEFAULT 0, [ClaimValue] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPurOrdHdrClaim_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPurOrdHdrDis] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [DiscCode] nvarchar(10) COLLATE NOCASE, [DiscPerc] float NOT NULL DEFAULT 0, [DiscValue] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPurOrdHdrDis_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempUpliftDet] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempUpliftDet_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempUpliftHdr] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [UpliftDate] nvarchar(10) COLLATE NOCASE, [Account] nvarchar(10) COLLATE NOCASE, [Reason] nvarchar(100) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempUpliftHdr_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPURXPODet] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [SupplierCode] nvarchar(10) COLLATE NOCASE, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Cost] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPURXPODet_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPURXPODetPrice] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [PriceCode] nvarchar(2) COLLATE NOCASE, [Price] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPURXPODetPrice_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPURXPOHdr] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [SupplierCode] nvarchar(10) COLLATE NOCASE, [OrderDate] nvarchar(10) COLLATE NOCASE, [Reference] nvarchar(30) COLLATE NOCASE, [DocTotal] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPURXPOHdr_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempPURXPOHdrRule] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [OrderNo] nvarchar(20) COLLATE NOCASE, [RuleCode] nvarchar(10) COLLATE NOCASE, [RuleValue] nvarchar(50) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempPURXPOHdrRule_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempDocHdr] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [TranDate] nvarchar(10) COLLATE NOCASE, [Account] nvarchar(20) COLLATE NOCASE, [Reference] nvarchar(30) COLLATE NOCASE, [DocTotal] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempDocHdr_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempDocDet] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [LinkCode] nvarchar(25) COLLATE NOCASE, [Description1] nvarchar(150) COLLATE NOCASE, [BinCode] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [Price] float NOT NULL DEFAULT 0, [LineTotal] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempDocDet_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempDocBins] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [BinCode] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempDocBins_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempDocSerials] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [SerialNo] nvarchar(30) COLLATE NOCASE, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempDocSerials_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [TempDocSizes] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [TxTp] nvarchar(6) COLLATE NOCASE, [DocNo] nvarchar(20) COLLATE NOCASE, [LineNo] int NOT NULL DEFAULT 0, [StockCode] nvarchar(25) COLLATE NOCASE, [SizeCode] nvarchar(10) COLLATE NOCASE, [Qty] float NOT NULL DEFAULT 0, [MacID] nvarchar(20) COLLATE NOCASE, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [TempDocSizes_idx00] PRIMARY KEY ([RecID]) ) ;

CREATE TABLE [STKPromoImages_orvrebuild] ([RecID] INTEGER NOT NULL, [CO] nvarchar(10) COLLATE NOCASE, [Branch] nvarchar(10) COLLATE NOCASE, [PromCode] nvarchar(10) COLLATE NOCASE, [PromoText] nvarchar(-1) COLLATE NOCASE, [Picture] image, [DTODate] nvarchar(10) COLLATE NOCASE, [DTOTime] nvarchar(8) COLLATE NOCASE, [DTOUser] nvarchar(10) COLLATE NOCASE, [DTOMacID] nvarchar(20) COLLATE NOCASE, CONSTRAINT [STKPromoImages_idx00] PRIMARY KEY ([RecID]) ) ;
INSERT INTO [STKPromoImages_orvrebuild] ([RecID], [CO], [Branch], [PromCode], [PromoText], [Picture], [DTODate], [DTOTime], [DTOUser], [DTOMacID]) SELECT [RecID], [CO], [Branch], [PromCode], [PromoText], [Picture], [DTODate], [DTOTime], [DTOUser], [DTOMacID] FROM [STKPromoImages] ;
DROP TABLE [STKPromoImages] ;
ALTER TABLE [STKPromoImages_orvrebuild] RENAME TO [STKPromoImages] ;

ALTER TABLE [SysUser] ADD COLUMN [ProfitCalcCost] nvarchar(1) COLLATE NOCASE NOT NULL DEFAULT '' ;

ALTER TABLE [ImportHeader] ADD COLUMN [ImportFile] nvarchar(100) COLLATE NOCASE NOT NULL DEFAULT '' ;

ALTER TABLE [ImportHeader] ADD COLUMN [ImportDate] nvarchar(10) COLLATE NOCASE NOT NULL DEFAULT '' ;

CREATE INDEX [DEBBalance_idx01] ON [DEBBalance] ([CO], [Branch], [Account], [AP]) ;

CREATE INDEX [DEBContacts_idx01] ON [DEBContacts] ([CO], [Branch], [Account], [PrtySeq]) ;

CREATE INDEX [DEBDeals_idx01] ON [DEBDeals] ([CO], [Branch], [Account], [StockCode]) ;

CREATE INDEX [DEBMaster_idx01] ON [DEBMaster] ([CO], [Branch], [Account]) ;

CREATE INDEX [DEBMaster_idx02] ON [DEBMaster] ([CO], [Branch], [Name]) ;

CREATE INDEX [DEBMaster_idx03] ON [DebMaster] ([CO], [Branch], [Cellphone]) ;

CREATE INDEX [DEBDeptPrice_idx01] ON [DEBDeptPrice] ([CO], [Branch], [Account], [DeptCode]) ;

CREATE INDEX [DEBStockPrice_idx01] ON [DEBStockPrice] ([CO], [Branch], [Account], [StockCode]) ;

CREATE INDEX [DOCDetails_idx01] ON [DOCDetails] ([CO], [Branch], [TxTp], [DocNo], [LineNo]) ;

CREATE INDEX [DOCDetails_idx02] ON [DOCDetails] ([CO], [Branch], [StockCode], [TranDate]) ;

CREATE INDEX [DOCHeader_idx01] ON [DOCHeader] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [DOCHeader_idx02] ON [DOCHeader] ([CO], [Branch], [TranDate], [TxTp]) ;

CREATE INDEX [DOCHeader_idx03] ON [DOCHeader] ([CO], [Branch], [Account], [TranDate]) ;

CREATE INDEX [DOCHeader_idx04] ON [DOCHeader] ([CO], [Branch], [TillNo], [TranDate]) ;

CREATE INDEX [DOCHeader_idx05] ON [DOCHeader] ([VIPNo], [TranDate]) ;

CREATE INDEX [DOCPayments_idx01] ON [DOCPayments] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [DOCSerials_idx01] ON [DOCSerials] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [DOCSerials_idx02] ON [DOCSerials] ([CO], [Branch], [StockCode], [SerialNo]) ;

CREATE INDEX [DOCSerials_idx03] ON [DOCSerials] ([SerialNo]) ;

CREATE INDEX [DOCSerials_idx04] ON [DOCSerials] ([CO], [Branch], [TranDate]) ;

CREATE INDEX [DOCVouchers_idx01] ON [DOCVouchers] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [DOCVouchers_idx02] ON [DOCVouchers] ([VoucherNo]) ;

CREATE INDEX [DOCVouchers_idx03] ON [DOCVouchers] ([CO], [Branch], [TranDate]) ;

CREATE INDEX [DOCBluPayments_idx01] ON [DOCBluPayments] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [DOCBluPayments_idx02] ON [DOCBluPayments] ([CO], [Branch], [TranDate]) ;

CREATE INDEX [DOCSignatures_idx01] ON [DOCSignatures] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [POSAirtimeMaster_idx01] ON [POSAirtimeMaster] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [POSAirtimeMaster_idx02] ON [POSAirtimeMaster] ([CO], [Branch], [ProviderCode]) ;

CREATE INDEX [POSCOFMaster_idx01] ON [POSCOFMaster] ([CO], [Branch], [TillNo]) ;

CREATE INDEX [POSCOFMaster_idx02] ON [POSCOFMaster] ([CO], [Branch], [MacID]) ;

CREATE INDEX [POSCashiers_idx01] ON [POSCashiers] ([CO], [Branch], [UserCode]) ;

CREATE INDEX [POSCashGuardLog_idx01] ON [POSCashGuardLog] ([CO], [Branch], [TillNo], [LogDate]) ;

CREATE INDEX [POSCashGuardLog_idx02] ON [POSCashGuardLog] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [POSParkHeader_idx01] ON [POSParkHeader] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [POSParkHeader_idx02] ON [POSParkHeader] ([CO], [Branch], [TillNo], [TranDate]) ;

CREATE INDEX [POSParkHeader_idx03] ON [POSParkHeader] ([CO], [Branch], [Account]) ;

CREATE INDEX [POSParkDetails_idx01] ON [POSParkDetails] ([CO], [Branch], [TxTp], [DocNo], [LineNo]) ;

CREATE INDEX [POSPayOuts_idx01] ON [POSPayOuts] ([CO], [Branch], [TillNo], [TranDate]) ;

CREATE INDEX [POSPayOuts_idx02] ON [POSPayOuts] ([CO], [Branch], [DocNo]) ;

CREATE INDEX [POSPayOuts_idx03] ON [POSPayOuts] ([CO], [Branch], [UserCode], [TranDate]) ;

CREATE INDEX [POSPayOuts_idx04] ON [POSPayOuts] ([CO], [Branch], [PayOutCode]) ;

CREATE INDEX [POSTillAudit_idx01] ON [POSTillAudit] ([CO], [Branch], [TillNo], [TranDate]) ;

CREATE INDEX [POSTillAudit_idx02] ON [POSTillAudit] ([CO], [Branch], [UserCode], [TranDate]) ;

CREATE INDEX [POSTillCount_idx01] ON [POSTillCount] ([CO], [Branch], [TillNo], [TranDate]) ;

CREATE INDEX [POSTillCount_idx02] ON [POSTillCount] ([CO], [Branch], [UserCode], [TranDate]) ;

CREATE INDEX [POSTillHistory_idx01] ON [POSTillHistory] ([CO], [Branch], [TillNo], [TranDate]) ;

CREATE INDEX [POSTillHistory_idx02] ON [POSTillHistory] ([CO], [Branch], [UserCode], [TranDate]) ;

CREATE INDEX [POSTillHistory_idx03] ON [POSTillHistory] ([CO], [Branch], [SessionNo]) ;

CREATE INDEX [POSTillMaster_idx01] ON [POSTillMaster] ([CO], [Branch], [TillNo]) ;

CREATE INDEX [POSTillPickUps_idx01] ON [POSTillPickUps] ([CO], [Branch], [TillNo], [TranDate]) ;

CREATE INDEX [POSTillPickUps_idx02] ON [POSTillPickUps] ([CO], [Branch], [DocNo]) ;

CREATE INDEX [POSTillPickUpCount_idx01] ON [POSTillPickUpCount] ([CO], [Branch], [DocNo]) ;

CREATE INDEX [POSVIPCategory_idx01] ON [POSVIPCategory] ([CO], [VIPCatCode]) ;

CREATE INDEX [POSVIPMembers_idx01] ON [POSVIPMembers] ([VIPNo], [CO], [SourceBranch]) ;

CREATE INDEX [POSVIPMembers_idx02] ON [POSVIPMembers] ([VIPCardNo], [VIPNo], [CO]) ;

CREATE INDEX [POSVIPMembers_idx03] ON [POSVIPMembers] ([CO], [SourceBranch], [VIPNo]) ;

CREATE INDEX [POSVIPMembers_idx04] ON [POSVIPMembers] ([CellNo], [VIPNo]) ;

CREATE INDEX [POSVIPMembers_idx05] ON [POSVIPMembers] ([Name], [CO], [SourceBranch]) ;

CREATE INDEX [POSVIPMemCats_idx01] ON [POSVIPMemCats] ([VIPNo], [VIPCatCode]) ;

CREATE INDEX [POSVIPDocs_idx01] ON [POSVIPDocs] ([VIPNo], [TxTp], [DocNo], [CO], [SourceBranch]) ;

CREATE INDEX [POSVIPDocs_idx02] ON [POSVIPDocs] ([VIPNo], [TranDate], [TxTp], [DocNo], [CO], [SourceBranch]) ;

CREATE INDEX [POSVIPTxan_idx01] ON [POSVIPTxan] ([VIPNo], [TxTp], [DocNo], [TranDate]) ;

CREATE INDEX [POSVIPTxan_idx02] ON [POSVIPTxan] ([VIPNo], [TxTp], [DocNo], [CO], [SourceBranch]) ;

CREATE INDEX [POSVIPTxan_idx03] ON [POSVIPTxan] ([TranDate], [VIPNo], [TxTp], [DocNo]) ;

CREATE INDEX [POSVoidsHdr_idx01] ON [POSVoidsHdr] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [POSVoidsHdr_idx02] ON [POSVoidsHdr] ([CO], [Branch], [TillNo], [TranDate]) ;

CREATE INDEX [POSVoidsDet_idx01] ON [POSVoidsDet] ([CO], [Branch], [TxTp], [DocNo], [LineNo]) ;

CREATE INDEX [POSVoidsDet_idx02] ON [POSVoidsDet] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [POSVouchers_idx01] ON [POSVouchers] ([CO], [Branch], [VoucherNo]) ;

CREATE INDEX [POSVouchers_idx02] ON [POSVouchers] ([VoucherNo]) ;

CREATE INDEX [POSVouchers_idx03] ON [POSVouchers] ([CO], [Branch], [IssueDate]) ;

CREATE INDEX [STKAltBarcodes_idx01] ON [STKAltBarcodes] ([CO], [Branch], [Barcode]) ;

CREATE INDEX [STKAltBarcodes_idx02] ON [STKAltBarcodes] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [STKComboHdr_idx01] ON [STKComboHdr] ([CO], [Branch], [ComboCode]) ;

CREATE INDEX [STKComboHdr_idx02] ON [STKComboHdr] ([CO], [Branch], [FromDate], [ToDate]) ;

CREATE INDEX [STKComboDet_idx01] ON [STKComboDet] ([CO], [Branch], [ComboCode], [LineNo]) ;

CREATE INDEX [STKComboDet_idx02] ON [STKComboDet] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [STKCprHdr_idx01] ON [STKCprHdr] ([CO], [Branch], [CprCode]) ;

CREATE INDEX [STKCprHdr_idx02] ON [STKCprHdr] ([CO], [Branch], [FromDate], [ToDate]) ;

CREATE INDEX [STKCprDet_idx01] ON [STKCprDet] ([CO], [Branch], [CprCode], [StockCode]) ;

CREATE INDEX [STKCprDeb_idx01] ON [STKCprDeb] ([CO], [Branch], [CprCode], [Account]) ;

CREATE INDEX [STKCprGroup_idx01] ON [STKCPRGroup] ([CO], [Branch], [CprCode], [GroupCode]) ;

CREATE INDEX [STKCprSupplier_idx01] ON [STKCPRSupplier] ([CO], [Branch], [CprCode], [SupplierCode]) ;

CREATE INDEX [STKCprVIPCats_idx01] ON [STKCPRVIPCats] ([CO], [Branch], [CprCode], [VIPCatCode]) ;

CREATE INDEX [STKKitMaster_idx01] ON [STKKitMaster] ([CO], [Branch], [KitCode]) ;

CREATE INDEX [STKKitMaster_idx02] ON [STKKitMaster] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [STKMaster_idx01] ON [STKMaster] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [STKMaster_idx02] ON [STKMaster] ([CO], [Branch], [Barcode]) ;

CREATE INDEX [STKMaster_idx03] ON [STKMaster] ([CO], [Branch], [Description1]) ;

CREATE INDEX [STKMaster_idx04] ON [STKMaster] ([CO], [Branch], [DeptCode], [StockCode]) ;

CREATE INDEX [STKMaster_idx05] ON [STKMaster] ([CO], [Branch], [SupplierCode], [StockCode]) ;

CREATE INDEX [STKTempBal_idx01] ON [STKTempBal] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [STKMstSplitCodes_idx01] ON [STKMstSplitCodes] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [STKMstSplitCodes_idx02] ON [STKMstSplitCodes] ([CO], [Branch], [SplitCode]) ;

CREATE INDEX [STKPrice_idx01] ON [STKPrice] ([CO], [Branch], [StockCode], [PriceCode]) ;

CREATE INDEX [STKProperty_idx01] ON [STKProperty] ([CO], [PropertyCode]) ;

CREATE INDEX [STKVarPromHdr_idx01] ON [STKVarPromHdr] ([CO], [Branch], [PromCode]) ;

CREATE INDEX [STKVarPromDet_idx01] ON [STKVarPromDet] ([CO], [Branch], [PromCode], [StockCode]) ;

CREATE INDEX [STKVarPromDeb_idx01] ON [STKVarPromDeb] ([CO], [Branch], [PromCode], [Account]) ;

CREATE INDEX [SvrTrig_idx01] ON [SvrTrig] ([Status], [RecID]) ;

CREATE INDEX [SvrTrig_idx02] ON [SvrTrig] ([CreateDate], [TxTp], [RecID]) ;

CREATE INDEX [SvrTrig_idx03] ON [SvrTrig] ([TxTp], [DocNo], [CreateDate]) ;

CREATE INDEX [SvrTrig_idx04] ON [SvrTrig] ([TxTp], [StockCode], [CreateDate]) ;

CREATE INDEX [SysAP_idx01] ON [SYSAP] ([CO], [AP]) ;

CREATE INDEX [SysAP_idx02] ON [SYSAP] ([CO], [FromDate], [AP]) ;

CREATE INDEX [SYSAudit_idx01] ON [SYSAudit] ([CO], [Branch], [AuditDate], [ModCode]) ;

CREATE INDEX [SYSBranch_idx01] ON [SYSBranch] ([CO], [Branch]) ;

CREATE INDEX [SYSCompany_idx01] ON [SYSCompany] ([CO]) ;

CREATE INDEX [SYSCodeMaster_idx01] ON [SYSCodeMaster] ([CO], [CodeType], [Code]) ;

CREATE INDEX [SYSCurrencyMst_idx01] ON [SYSCurrencyMst] ([CCYCode]) ;

CREATE INDEX [SYSCurrencyRates_idx01] ON [SYSCurrencyRates] ([CCYCode], [RateDate]) ;

CREATE INDEX [SYSCardDevices_idx01] ON [SYSCardDevices] ([CO], [Branch], [TillNo]) ;

CREATE INDEX [SYSGrpAccess_idx01] ON [SYSGrpAccess] ([CO], [UserGroup], [ModCode], [AccessNo]) ;

CREATE INDEX [SYSGrpParam_idx01] ON [SYSGrpParam] ([CO], [UserGroup], [ModCode], [ParamNo]) ;

CREATE INDEX [SYSNumbers_idx01] ON [SYSNumbers] ([CO], [Branch], [ModCode], [TxTp]) ;

CREATE INDEX [SYSMessage_idx01] ON [SYSMessage] ([CO], [Branch], [UserCode], [MsgDate]) ;

CREATE INDEX [SYSMessage_idx02] ON [SYSMessage] ([CO], [Branch], [MsgStatus]) ;

CREATE INDEX [SYSParameter_idx01] ON [SYSParameter] ([CO], [Branch], [ModCode], [ParamNo]) ;

CREATE INDEX [SYSParameter_idx02] ON [SYSParameter] ([CO], [Branch], [UserCode], [ModCode], [ParamNo]) ;

CREATE INDEX [SYSSalesReps_idx01] ON [SYSSalesReps] ([CO], [Branch], [RepCode]) ;

CREATE INDEX [SYSRepImages_idx01] ON [SYSRepImages] ([CO], [ImageCode]) ;

CREATE INDEX [SysRepTemplates_idx01] ON [SysRepTemplates] ([ModCode], [TemplateCode]) ;

CREATE INDEX [SYSForms_idx01] ON [SYSForms] ([ModCode], [FormCode]) ;

CREATE INDEX [SYSDefForms_idx01] ON [SYSDefForms] ([CO], [Branch], [TxTp], [FormCode]) ;

CREATE INDEX [SYSDefForms_idx02] ON [SYSDefForms] ([CO], [TxTp], [Branch], [FormCode]) ;

CREATE INDEX [SYSDefAltForms_idx01] ON [SYSDefAltForms] ([CO], [Branch], [TxTp], [FormCode]) ;

CREATE INDEX [SYSDefAltForms_idx02] ON [SYSDefAltForms] ([CO], [TxTp], [Branch], [FormCode]) ;

CREATE INDEX [SYSTxTp_idx01] ON [SYSTxTp] ([CO], [TxTp]) ;

CREATE INDEX [SYSUser_idx01] ON [SYSUser] ([UserCode]) ;

CREATE INDEX [SYSUserAccess_idx01] ON [SYSUserAccess] ([CO], [Branch], [UserCode], [ModCode]) ;

CREATE INDEX [SYSUserBiometrics_idx01] ON [SYSUserBiometrics] ([UserCode], [FingerNo]) ;

CREATE INDEX [SYSUserComp_idx01] ON [SYSUserComp] ([UserCode], [CO], [Branch]) ;

CREATE INDEX [SYSUserForms_idx01] ON [SYSUserForms] ([CO], [Branch], [UserCode], [FormCode]) ;

CREATE INDEX [SYSUserGroup_idx01] ON [SYSUserGroup] ([CO], [UserGroup]) ;

CREATE INDEX [SYSUserParam_idx01] ON [SYSUserParam] ([CO], [Branch], [UserCode], [ModCode], [ParamNo]) ;

CREATE INDEX [SYSUserSMS_idx01] ON [SYSUserSMS] ([CO], [Branch], [UserCode]) ;

CREATE INDEX [SysUpgradeCABFiles_idx01] ON [SysUpgradeCABFiles] ([FileName], [FileVersion]) ;

CREATE INDEX [SYSSaveGrids_idx01] ON [SYSSaveGrids] ([UserCode], [FormName], [GridName]) ;

CREATE INDEX [SYSPrices_idx01] ON [SYSPrices] ([CO], [PriceCode]) ;

CREATE INDEX [SYSDebugLogs_idx01] ON [SYSDebugLogs] ([LogDate], [LogTime]) ;

CREATE INDEX [SYSDebugLogs_idx02] ON [SYSDebugLogs] ([MacID], [LogDate]) ;

CREATE INDEX [SYSDebugLogs_idx03] ON [SYSDebugLogs] ([ExeName], [LogDate]) ;

CREATE INDEX [TempHeader_idx01] ON [TempHeader] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [TempHeader_idx02] ON [TempHeader] ([MacID], [TxTp]) ;

CREATE INDEX [TempHeader_idx03] ON [TempHeader] ([CO], [Branch], [TillNo]) ;

CREATE INDEX [TempHeader_idx04] ON [TempHeader] ([CO], [SourceBranch], [DocNo]) ;

CREATE INDEX [TempDetails_idx01] ON [TempDetails] ([CO], [Branch], [TxTp], [DocNo], [LineNo]) ;

CREATE INDEX [TempDetails_idx02] ON [TempDetails] ([MacID], [TxTp], [LineNo]) ;

CREATE INDEX [TempDetails_idx03] ON [TempDetails] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [TempComboDetails_idx01] ON [TempComboDetails] ([CO], [Branch], [TxTp], [DocNo], [LineNo]) ;

CREATE INDEX [TempPayments_idx01] ON [TempPayments] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [TempDOCSignatures_idx01] ON [TempDOCSignatures] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [TempSerials_idx01] ON [TempSerials] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [TempSerials_idx02] ON [TempSerials] ([CO], [Branch], [StockCode], [SerialNo]) ;

CREATE INDEX [TempSerials_idx03] ON [TempSerials] ([SerialNo]) ;

CREATE INDEX [TempSerials_idx04] ON [TempSerials] ([MacID], [TxTp]) ;

CREATE INDEX [TempVouchers_idx01] ON [TempVouchers] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [TempVouchers_idx02] ON [TempVouchers] ([VoucherNo]) ;

CREATE INDEX [TempVouchers_idx03] ON [TempVouchers] ([MacID], [TxTp]) ;

CREATE INDEX [TempBluPayments_idx01] ON [TempBluPayments] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [TempBluPayments_idx02] ON [TempBluPayments] ([MacID], [TxTp]) ;

CREATE INDEX [TempGLGSplits_idx01] ON [TempGLGSplits] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [TempGLGSplits_idx02] ON [TempGLGSplits] ([CO], [GLAccount]) ;

CREATE INDEX [TempGLGSplits_idx03] ON [TempGLGSplits] ([MacID], [TxTp]) ;

CREATE INDEX [TempUpliftHdr_idx01] ON [TempUpliftHdr] ([CO], [Branch], [DocNo]) ;

CREATE INDEX [TempUpliftDet_idx01] ON [TempUpliftDet] ([CO], [Branch], [DocNo], [LineNo]) ;

CREATE INDEX [TempGRVHead_idx01] ON [TempGRVHead] ([CO], [Branch], [GRVNo]) ;

CREATE INDEX [TempGRVHChg_idx01] ON [TempGRVHChg] ([CO], [Branch], [GRVNo]) ;

CREATE INDEX [TempGRVHDisc_idx01] ON [TempGRVHDisc] ([CO], [Branch], [GRVNo]) ;

CREATE INDEX [TempGRVHDisc_idx02] ON [TempGRVHDisc] ([CO], [Branch], [DiscCode]) ;

CREATE INDEX [TempGRVHSupp_idx01] ON [TempGRVHSupp] ([CO], [Branch], [GRVNo]) ;

CREATE INDEX [TempGRVHSupp_idx02] ON [TempGRVHSupp] ([CO], [Branch], [SupplierCode]) ;

CREATE INDEX [TempGRVHTally_idx01] ON [TempGRVHTally] ([CO], [Branch], [GRVNo]) ;

CREATE INDEX [TempGRVHPOrd_idx01] ON [TempGRVHPOrd] ([CO], [Branch], [GRVNo], [OrderNo]) ;

CREATE INDEX [TempGRVDetl_idx01] ON [TempGRVDetl] ([CO], [Branch], [GRVNo], [LineNo]) ;

CREATE INDEX [TempGRVDPrice_idx01] ON [TempGRVDPrice] ([CO], [Branch], [GRVNo], [LineNo], [PriceCode]) ;

CREATE INDEX [TempGRVDClm_idx01] ON [TempGRVDClm] ([CO], [Branch], [GRVNo], [LineNo]) ;

CREATE INDEX [TempGRVDDisc_idx01] ON [TempGRVDDisc] ([CO], [Branch], [GRVNo], [LineNo]) ;

CREATE INDEX [TempGRVDReb_idx01] ON [TempGRVDReb] ([CO], [Branch], [GRVNo], [LineNo]) ;

CREATE INDEX [TempGRVDSer_idx01] ON [TempGRVDSer] ([CO], [Branch], [GRVNo], [LineNo]) ;

CREATE INDEX [TempGRVDTally_idx01] ON [TempGRVDTally] ([CO], [Branch], [GRVNo], [LineNo]) ;

CREATE INDEX [TempGRVDSizes_idx01] ON [TempGRVDSizes] ([CO], [Branch], [GRVNo], [LineNo]) ;

CREATE INDEX [TempGRVDBoxes_idx01] ON [TempGRVDBoxes] ([CO], [Branch], [GRVNo], [LineNo]) ;

CREATE INDEX [TempGRVDBinBox_idx01] ON [TempGRVDBinBox] ([CO], [Branch], [GRVNo], [LineNo]) ;

CREATE INDEX [TempPurOrdHdr_idx01] ON [TempPurOrdHdr] ([CO], [Branch], [OrderNo]) ;

CREATE INDEX [TempPurOrdHdrClaim_idx01] ON [TempPurOrdHdrClaim] ([CO], [Branch], [OrderNo]) ;

CREATE INDEX [TempPurOrdHdrDis_idx01] ON [TempPurOrdHdrDis] ([CO], [Branch], [OrderNo]) ;

CREATE INDEX [TempPurOrdDet_idx01] ON [TempPurOrdDet] ([CO], [Branch], [OrderNo], [LineNo]) ;

CREATE INDEX [TempPurOrdDetClaim_idx01] ON [TempPurOrdDetClaim] ([CO], [Branch], [OrderNo], [LineNo]) ;

CREATE INDEX [TempPurOrdDetDis_idx01] ON [TempPurOrdDetDis] ([CO], [Branch], [OrderNo], [LineNo]) ;

CREATE INDEX [TempPurOrdDetPrice_idx01] ON [TempPurOrdDetPrice] ([CO], [Branch], [OrderNo], [LineNo], [PriceCode]) ;

CREATE INDEX [TempPurOrdDetSizes_idx01] ON [TempPurOrdDetSizes] ([CO], [Branch], [OrderNo], [LineNo]) ;

CREATE INDEX [ImportHeader_idx01] ON [ImportHeader] ([CO], [Branch], [TxTp], [DocNo]) ;

CREATE INDEX [ImportHeader_idx02] ON [ImportHeader] ([ImportFile]) ;

CREATE INDEX [ImportDetails_idx02] ON [ImportDetails] ([CO], [Branch], [TxTp], [DocNo], [LineNo]) ;

CREATE INDEX [TempPURXPOHdr_idx01] ON [TempPURXPOHdr] ([CO], [Branch], [OrderNo]) ;

CREATE INDEX [TempPURXPOHdr_idx02] ON [TempPURXPOHdr] ([CO], [Branch], [SupplierCode]) ;

CREATE INDEX [TempPURXPOHdr_idx03] ON [TempPURXPOHdr] ([CO], [Branch], [OrderDate]) ;

CREATE INDEX [TempPURXPOHdr_idx04] ON [TempPURXPOHdr] ([MacID]) ;

CREATE INDEX [TempPURXPODet_idx01] ON [TempPURXPODet] ([CO], [Branch], [OrderNo], [LineNo]) ;

CREATE INDEX [TempPURXPODet_idx02] ON [TempPURXPODet] ([CO], [Branch], [StockCode]) ;

CREATE INDEX [TempPURXPODet_idx03] ON [TempPURXPODet] ([CO], [Branch], [OrderNo], [StockCode], [LinkCode]) ;

CREATE INDEX [TempPURXPODet_idx04] ON [TempPURXPODet] ([CO], [Branch], [SupplierCode]) ;

CREATE INDEX [TempPURXPODet_idx05] ON [TempPURXPODet] ([MacID]) ;

CREATE INDEX [TempPURXPODetPrice_idx01] ON [TempPURXPODetPrice] ([CO], [Branch], [OrderNo], [LineNo]) ;

CREATE INDEX [TempPURXPODetPrice_idx02] ON [TempPURXPODetPrice] ([CO], [Branch], [OrderNo], [LineNo], [StockCode], [LinkCode], [PriceCode]) ;

CREATE INDEX [TempPURXPOHdrRule_idx01] ON [TempPURXPOHdrRule] ([CO], [Branch], [OrderNo], [RuleCode]) ;

CREATE INDEX [POSVIPMembers_IDNo] ON [POSVIPMembers] ([IDNo]) ;

UPDATE SYSTillControl SET [DBVersion] = '14.29.41',[LastUpgrade] = '2026/12/13' WHERE PCName = 'TESTPC' ;
INSERT INTO SYSTillControl ([PCName], [DBVersion], [LastMaint], [LastUpgrade]) SELECT 'TESTPC', '14.29.41', '', '2026/12/13' WHERE NOT EXISTS ( SELECT RECID FROM SYSTillControl WHERE PCName = 'TESTPC' ) ;
