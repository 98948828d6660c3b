-- The full catalogue on an empty database, then the workstation's version recorded.

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DOCHeader] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), [TranTime] nvarchar(8), [AP] int DEFAULT 0 NOT NULL, [Account] nvarchar(20), [AccName] nvarchar(50), [TillNo] nvarchar(5), [UserCode] nvarchar(10), [SalesRep] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, [Reference] nvarchar(30), [Status] nvarchar(1), [CCYCode] nvarchar(5), [CCYRate] float DEFAULT 0 NOT NULL, [GoodsValue] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxValue] float DEFAULT 0 NOT NULL, [DocTotal] float DEFAULT 0 NOT NULL, [Paid] float DEFAULT 0 NOT NULL, [Change] float DEFAULT 0 NOT NULL, [Notes] nvarchar(max), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DOCHeader]  ADD CONSTRAINT [DOCHeader_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSParkHeader] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), [TranTime] nvarchar(8), [AP] int DEFAULT 0 NOT NULL, [Account] nvarchar(20), [AccName] nvarchar(50), [TillNo] nvarchar(5), [UserCode] nvarchar(10), [SalesRep] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, [Reference] nvarchar(30), [Status] nvarchar(1), [CCYCode] nvarchar(5), [CCYRate] float DEFAULT 0 NOT NULL, [GoodsValue] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxValue] float DEFAULT 0 NOT NULL, [DocTotal] float DEFAULT 0 NOT NULL, [Paid] float DEFAULT 0 NOT NULL, [Change] float DEFAULT 0 NOT NULL, [Notes] nvarchar(max), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSParkHeader]  ADD CONSTRAINT [POSParkHeader_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempHeader] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), [TranTime] nvarchar(8), [AP] int DEFAULT 0 NOT NULL, [Account] nvarchar(20), [AccName] nvarchar(50), [TillNo] nvarchar(5), [UserCode] nvarchar(10), [SalesRep] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, [Reference] nvarchar(30), [Status] nvarchar(1), [CCYCode] nvarchar(5), [CCYRate] float DEFAULT 0 NOT NULL, [GoodsValue] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxValue] float DEFAULT 0 NOT NULL, [DocTotal] float DEFAULT 0 NOT NULL, [Paid] float DEFAULT 0 NOT NULL, [Change] float DEFAULT 0 NOT NULL, [Notes] nvarchar(max), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempHeader]  ADD CONSTRAINT [TempHeader_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[ImportHeader] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), [TranTime] nvarchar(8), [AP] int DEFAULT 0 NOT NULL, [Account] nvarchar(20), [AccName] nvarchar(50), [TillNo] nvarchar(5), [UserCode] nvarchar(10), [SalesRep] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, [Reference] nvarchar(30), [Status] nvarchar(1), [CCYCode] nvarchar(5), [CCYRate] float DEFAULT 0 NOT NULL, [GoodsValue] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxValue] float DEFAULT 0 NOT NULL, [DocTotal] float DEFAULT 0 NOT NULL, [Paid] float DEFAULT 0 NOT NULL, [Change] float DEFAULT 0 NOT NULL, [Notes] nvarchar(max), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[ImportHeader]  ADD CONSTRAINT [ImportHeader_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DOCDetails] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [Description2] nvarchar(150), [Description3] nvarchar(150), [DeptCode] nvarchar(10), [PriceCode] nvarchar(2), [Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [TaxValue] float DEFAULT 0 NOT NULL, [LineTotal] float DEFAULT 0 NOT NULL, [PromCode] nvarchar(10), [VIPPoints] float DEFAULT 0 NOT NULL, [SerialNo] nvarchar(30), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DOCDetails]  ADD CONSTRAINT [DOCDetails_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSParkDetails] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [Description2] nvarchar(150), [Description3] nvarchar(150), [DeptCode] nvarchar(10), [PriceCode] nvarchar(2), [Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [TaxValue] float DEFAULT 0 NOT NULL, [LineTotal] float DEFAULT 0 NOT NULL, [PromCode] nvarchar(10), [VIPPoints] float DEFAULT 0 NOT NULL, [SerialNo] nvarchar(30), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSParkDetails]  ADD CONSTRAINT [POSParkDetails_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempDetails] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [Description2] nvarchar(150), [Description3] nvarchar(150), [DeptCode] nvarchar(10), [PriceCode] nvarchar(2), [Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [TaxValue] float DEFAULT 0 NOT NULL, [LineTotal] float DEFAULT 0 NOT NULL, [PromCode] nvarchar(10), [VIPPoints] float DEFAULT 0 NOT NULL, [SerialNo] nvarchar(30), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempDetails]  ADD CONSTRAINT [TempDetails_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempDetailsParked] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [Description2] nvarchar(150), [Description3] nvarchar(150), [DeptCode] nvarchar(10), [PriceCode] nvarchar(2), [Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [TaxValue] float DEFAULT 0 NOT NULL, [LineTotal] float DEFAULT 0 NOT NULL, [PromCode] nvarchar(10), [VIPPoints] float DEFAULT 0 NOT NULL, [SerialNo] nvarchar(30), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempDetailsParked]  ADD CONSTRAINT [TempDetailsParked_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempComboDetails] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [Description2] nvarchar(150), [Description3] nvarchar(150), [DeptCode] nvarchar(10), [PriceCode] nvarchar(2), [Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [TaxValue] float DEFAULT 0 NOT NULL, [LineTotal] float DEFAULT 0 NOT NULL, [PromCode] nvarchar(10), [VIPPoints] float DEFAULT 0 NOT NULL, [SerialNo] nvarchar(30), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempComboDetails]  ADD CONSTRAINT [TempComboDetails_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[ImportDetails] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [Description2] nvarchar(150), [Description3] nvarchar(150), [DeptCode] nvarchar(10), [PriceCode] nvarchar(2), [Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [TaxValue] float DEFAULT 0 NOT NULL, [LineTotal] float DEFAULT 0 NOT NULL, [PromCode] nvarchar(10), [VIPPoints] float DEFAULT 0 NOT NULL, [SerialNo] nvarchar(30), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[ImportDetails]  ADD CONSTRAINT [ImportDetails_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DOCPayments] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [TenderType] nvarchar(2), [TenderForm] nvarchar(2), [CCYCode] nvarchar(5), [CCYRate] float DEFAULT 0 NOT NULL, [Amount] float DEFAULT 0 NOT NULL, [CCYAmount] float DEFAULT 0 NOT NULL, [CardNo] nvarchar(30), [AuthCode] nvarchar(20), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DOCPayments]  ADD CONSTRAINT [DOCPayments_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPayments] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SourceBranch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [TenderType] nvarchar(2), [TenderForm] nvarchar(2), [CCYCode] nvarchar(5), [CCYRate] float DEFAULT 0 NOT NULL, [Amount] float DEFAULT 0 NOT NULL, [CCYAmount] float DEFAULT 0 NOT NULL, [CardNo] nvarchar(30), [AuthCode] nvarchar(20), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPayments]  ADD CONSTRAINT [TempPayments_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DOCSerials] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [SerialNo] nvarchar(30), [IMEI2] nvarchar(30), [Warranty] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DOCSerials]  ADD CONSTRAINT [DOCSerials_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempSerials] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [SerialNo] nvarchar(30), [IMEI2] nvarchar(30), [Warranty] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempSerials]  ADD CONSTRAINT [TempSerials_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DOCVouchers] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [VoucherNo] nvarchar(30), [VoucherType] nvarchar(2), [Amount] float DEFAULT 0 NOT NULL, [ExpiryDate] nvarchar(10), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DOCVouchers]  ADD CONSTRAINT [DOCVouchers_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempVouchers] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [VoucherNo] nvarchar(30), [VoucherType] nvarchar(2), [Amount] float DEFAULT 0 NOT NULL, [ExpiryDate] nvarchar(10), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempVouchers]  ADD CONSTRAINT [TempVouchers_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DOCBluPayments] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [TerminalID] nvarchar(20), [CardType] nvarchar(20), [CardNo] nvarchar(30), [Amount] float DEFAULT 0 NOT NULL, [CashBack] float DEFAULT 0 NOT NULL, [AuthCode] nvarchar(20), [RetnCode] nvarchar(10), [RetnMsg] nvarchar(1024), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DOCBluPayments]  ADD CONSTRAINT [DOCBluPayments_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempBluPayments] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [TerminalID] nvarchar(20), [CardType] nvarchar(20), [CardNo] nvarchar(30), [Amount] float DEFAULT 0 NOT NULL, [CashBack] float DEFAULT 0 NOT NULL, [AuthCode] nvarchar(20), [RetnCode] nvarchar(10), [RetnMsg] nvarchar(1024), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempBluPayments]  ADD CONSTRAINT [TempBluPayments_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DOCDetLineDisp] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [DispText] nvarchar(100), [DispValue] float DEFAULT 0 NOT NULL, [DispColour] nvarchar(10), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DOCDetLineDisp]  ADD CONSTRAINT [DOCDetLineDisp_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[ORDDetLineDisp] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [DispText] nvarchar(100), [DispValue] float DEFAULT 0 NOT NULL, [DispColour] nvarchar(10), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[ORDDetLineDisp]  ADD CONSTRAINT [ORDDetLineDisp_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempDetLineDisp] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [DispText] nvarchar(100), [DispValue] float DEFAULT 0 NOT NULL, [DispColour] nvarchar(10), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempDetLineDisp]  ADD CONSTRAINT [TempDetLineDisp_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSParkDetLineDisp] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [DispText] nvarchar(100), [DispValue] float DEFAULT 0 NOT NULL, [DispColour] nvarchar(10), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSParkDetLineDisp]  ADD CONSTRAINT [POSParkDetLineDisp_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SvrTrig] ([RecID] int IDENTITY(1, 1) NOT NULL, [Status] nvarchar(1), [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [PriceCode] nvarchar(2), [Account] nvarchar(10), [SubAccount] nvarchar(10), [DocNo] nvarchar(30), [TillNo] nvarchar(6), [Text1] nvarchar(50), [Text2] nvarchar(50), [Text3] nvarchar(50), [RetryCnt] int DEFAULT 0 NOT NULL, [CreateDate] nvarchar(10), [CreateTime] nvarchar(8), [CreateUser] nvarchar(10), [CreateMacID] nvarchar(20), [ProcessDate] nvarchar(10), [ProcessTime] nvarchar(8), [ProcessUser] nvarchar(10), [ProcessMacID] nvarchar(20), [ReturnMsg] nvarchar(1024), [SAPRetnCode] nvarchar(20), [SAPRetnMsg] nvarchar(1024), [SAPKey] nvarchar(50), [APIRequest] nvarchar(max), [APIResponse] nvarchar(max) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SvrTrig]  ADD CONSTRAINT [SvrTrig_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSAudit] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [ModCode] nvarchar(3), [AuditDate] nvarchar(10), [AuditTime] nvarchar(8), [UserCode] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(30), [Action] nvarchar(20), [AuditText] nvarchar(1024), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSAudit]  ADD CONSTRAINT [SYSAudit_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSDebugLogs] ([RecID] int IDENTITY(1, 1) NOT NULL, [LogDate] nvarchar(10), [LogTime] nvarchar(8), [MacID] nvarchar(20), [ExeName] nvarchar(50), [Routine] nvarchar(100), [LogText] nvarchar(max) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSDebugLogs]  ADD CONSTRAINT [SYSDebugLogs_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SysControl] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [CtlCode] nvarchar(20), [CtlValue] nvarchar(100), [CtlDate] nvarchar(10), [CtlNumber] int DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SysControl]  ADD CONSTRAINT [SysControl_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSCompany] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [COName] nvarchar(50), [COBusAddress1] nvarchar(40), [COBusAddress2] nvarchar(40), [COBusAddress3] nvarchar(40), [COBusAddress4] nvarchar(40), [COPostAddress1] nvarchar(40), [COPostAddress2] nvarchar(40), [COPostAddress3] nvarchar(40), [COPostAddress4] nvarchar(40), [COPhone] nvarchar(40), [COFax] nvarchar(40), [COEmail] nvarchar(100), [CORegNo] nvarchar(20), [COVATNo] nvarchar(20), [COGroup] nvarchar(10), [COWebSite] nvarchar(100), [COBankName] nvarchar(50), [COBranchName] nvarchar(50), [COBranchCode] nvarchar(20), [COAccNo] nvarchar(20), [COAccName] nvarchar(50), [ShortName] nvarchar(30) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSCompany]  ADD CONSTRAINT [SYSCompany_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSCodeMaster] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [CodeType] nvarchar(10), [Code] nvarchar(10), [Description1] nvarchar(150), [SeqNo] int DEFAULT 0 NOT NULL, [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSCodeMaster]  ADD CONSTRAINT [SYSCodeMaster_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSCoinMaster] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [CCYCode] nvarchar(5), [CoinCode] nvarchar(10), [Description1] nvarchar(150), [CoinValue] float DEFAULT 0 NOT NULL, [SeqNo] int DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSCoinMaster]  ADD CONSTRAINT [SYSCoinMaster_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSCurrencyMst] ([RecID] int IDENTITY(1, 1) NOT NULL, [CCYCode] nvarchar(5), [CCYName] nvarchar(50), [CCYFactor] nvarchar(1), [CCYSymbol] nvarchar(5), [CCYNumCode] int DEFAULT 0 NOT NULL ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSCurrencyMst]  ADD CONSTRAINT [SYSCurrencyMst_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSCurrencyRates] ([RecID] int IDENTITY(1, 1) NOT NULL, [CCYCode] nvarchar(5), [RateDate] nvarchar(10), [BuyRate] float DEFAULT 0 NOT NULL, [SellRate] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSCurrencyRates]  ADD CONSTRAINT [SYSCurrencyRates_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSCardDevices] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [DeviceID] nvarchar(20), [DeviceType] nvarchar(20), [IPAddress] nvarchar(50), [Port] int DEFAULT 0 NOT NULL, [MerchantID] nvarchar(30), [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSCardDevices]  ADD CONSTRAINT [SYSCardDevices_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSBranch] ([RECID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [BRName] nvarchar(50), [ShortName] nvarchar(30), [BRBusAddress1] nvarchar(40), [BRBusAddress2] nvarchar(40), [BRBusAddress3] nvarchar(40), [BRBusAddress4] nvarchar(40), [BRPostAddress1] nvarchar(40), [BRPostAddress2] nvarchar(40), [BRPostAddress3] nvarchar(40), [BRPostAddress4] nvarchar(40), [BRTel] nvarchar(40), [BRFax] nvarchar(40), [BREmail] nvarchar(100), [TradingBranch] nvarchar(1), [BranchCategory] nvarchar(1), [BranchType] nvarchar(1), [Online] nvarchar(1), [BRWebSite] nvarchar(100), [Loyalty] nvarchar(1), [BRBankName] nvarchar(50), [BRBranchName] nvarchar(50), [BRBranchCode] nvarchar(20), [BRAccNo] nvarchar(20), [BRAccName] nvarchar(50) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSBranch]  ADD CONSTRAINT [SYSBranch_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSBRShare] ([RECID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [SHSTK] nvarchar(10), [SHCRD] nvarchar(10), [SHDEB] nvarchar(10), [SHGLG] nvarchar(10), [SHPUR] nvarchar(10), [SHVIP] nvarchar(10) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSBRShare]  ADD CONSTRAINT [SYSBRShare_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSAP] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [AP] int DEFAULT 0 NOT NULL, [FromDate] nvarchar(10), [ToDate] nvarchar(10), [YearEnd] nvarchar(1), [YearEndRun] nvarchar(30), [APActive] nvarchar(1), [APOpen] nvarchar(1), [GLYear] int DEFAULT 0 NOT NULL ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSAP]  ADD CONSTRAINT [SYSAP_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSGrpAccess] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [UserGroup] nvarchar(10), [ModCode] nvarchar(3), [AccessNo] int DEFAULT 0 NOT NULL, [AccessName] nvarchar(200), [Options] nvarchar(1) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSGrpAccess]  ADD CONSTRAINT [SYSGrpAccess_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSGrpParam] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [UserGroup] nvarchar(10), [ModCode] nvarchar(3), [ParamNo] int DEFAULT 0 NOT NULL, [ParamValue] nvarchar(50) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSGrpParam]  ADD CONSTRAINT [SYSGrpParam_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSParameter] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [ModCode] nvarchar(3), [UserCode] nvarchar(10), [ParamNo] int DEFAULT 0 NOT NULL, [ParamName] nvarchar(100), [ParamValue] nvarchar(max), [ParamType] nvarchar(1) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSParameter]  ADD CONSTRAINT [SYSParameter_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSTender] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [TenderType] nvarchar(2), [TenderForm] nvarchar(2), [Description1] nvarchar(150), [CCYCode] nvarchar(5), [OpenDrawer] nvarchar(1), [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSTender]  ADD CONSTRAINT [SYSTender_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSSalesReps] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [RepCode] nvarchar(10), [RepName] nvarchar(50), [CommPerc] float DEFAULT 0 NOT NULL, [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSSalesReps]  ADD CONSTRAINT [SYSSalesReps_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSTillControl] ([RecID] int IDENTITY(1, 1) NOT NULL, [PCName] nvarchar(50), [DBVersion] nvarchar(20), [LastMaint] nvarchar(10), [LastUpgrade] nvarchar(10) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSTillControl]  ADD CONSTRAINT [SYSTillControl_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSUser] ([RecID] int IDENTITY(1, 1) NOT NULL, [UserCode] nvarchar(10), [UserPswd] nvarchar(50), [UserName] nvarchar(50), [UserID] int DEFAULT 0 NOT NULL, [Status] nvarchar(1), [DefCO] nvarchar(10), [PswdDate] nvarchar(10), [DefBranch] nvarchar(10), [DefSalesrep] nvarchar(10), [DefAccount] nvarchar(10), [DefTillNo] nvarchar(5), [InUse] nvarchar(1), [UserGroup] nvarchar(5), [Supervisor] nvarchar(1), [SuperCardNo] nvarchar(20), [AllowViewCost] nvarchar(1), [AllowViewProfit] nvarchar(1), [AllowCash] nvarchar(1), [AllowCheques] nvarchar(1), [AllowCreditcards] nvarchar(1), [AllowVouchers] nvarchar(1), [AllowTransfers] nvarchar(1), [AllowWallets] nvarchar(1), [AllowTenderType1] nvarchar(1), [AllowTenderType2] nvarchar(1), [AllowTenderType3] nvarchar(1), [AllowTenderType4] nvarchar(1), [AllowCCY] nvarchar(1), [CCYCode1] nvarchar(5), [CCYCode2] nvarchar(5), [CCYCode3] nvarchar(5), [CCYCode4] nvarchar(5), [CCYCode5] nvarchar(5), [TenderType1] nvarchar(2), [TenderType2] nvarchar(2), [TenderType3] nvarchar(2), [TenderType4] nvarchar(2), [TenderForm1] nvarchar(2), [TenderForm2] nvarchar(2), [TenderForm3] nvarchar(2), [TenderForm4] nvarchar(2), [Tender1CCY] nvarchar(5), [Tender2CCY] nvarchar(5), [Tender3CCY] nvarchar(5), [Tender4CCY] nvarchar(5), [LimitCash] float DEFAULT 0 NOT NULL, [LimitCheques] float DEFAULT 0 NOT NULL, [LimitCreditcards] float DEFAULT 0 NOT NULL, [LimitVouchers] float DEFAULT 0 NOT NULL, [LimitTransfers] float DEFAULT 0 NOT NULL, [LimitWallets] float DEFAULT 0 NOT NULL, [LimitTenderType1] float DEFAULT 0 NOT NULL, [LimitTenderType2] float DEFAULT 0 NOT NULL, [LimitTenderType3] float DEFAULT 0 NOT NULL, [LimitTenderType4] float DEFAULT 0 NOT NULL, [DefWH] nvarchar(5), [DefaultPrinter] nvarchar(50), [UseSession] nvarchar(1), [EMail] nvarchar(100), [CellNo] nvarchar(20), [LastLogDate] nvarchar(10), [LastLogTime] nvarchar(8), [LastLogEXE] nvarchar(20), [LastLogMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSUser]  ADD CONSTRAINT [SYSUser_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSUserAccess] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [ModCode] nvarchar(3), [AccessNo] int DEFAULT 0 NOT NULL, [AccessName] nvarchar(200), [Options] nvarchar(1) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSUserAccess]  ADD CONSTRAINT [SYSUserAccess_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSUserBiometrics] ([RecID] int IDENTITY(1, 1) NOT NULL, [UserCode] nvarchar(10), [FingerNo] int DEFAULT 0 NOT NULL, [Template] image NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSUserBiometrics]  ADD CONSTRAINT [SYSUserBiometrics_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSUserComp] ([RecID] int IDENTITY(1, 1) NOT NULL, [UserCode] nvarchar(10), [CO] nvarchar(10), [Branch] nvarchar(10), [ModCode] nvarchar(3) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSUserComp]  ADD CONSTRAINT [SYSUserComp_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSUserForms] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [TxTp] nvarchar(6), [FormCode] nvarchar(20), [Printer] nvarchar(100), [Copies] int DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSUserForms]  ADD CONSTRAINT [SYSUserForms_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSUserGroup] ([RECID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [UserGroup] nvarchar(10), [GroupDesc] nvarchar(50), [GroupType] nvarchar(1), [AllowCash] nvarchar(1), [AllowCheques] nvarchar(1), [AllowCreditCards] nvarchar(1), [AllowVouchers] nvarchar(1), [AllowTransfers] nvarchar(1), [AllowWallets] nvarchar(1), [AllowTenderType1] nvarchar(1), [AllowTenderType2] nvarchar(1), [AllowTenderType3] nvarchar(1), [AllowTenderType4] nvarchar(1), [TenderType1] nvarchar(2), [TenderType2] nvarchar(2), [TenderType3] nvarchar(2), [TenderType4] nvarchar(2), [TenderForm1] nvarchar(2), [TenderForm2] nvarchar(2), [TenderForm3] nvarchar(2), [TenderForm4] nvarchar(2), [LimitCash] float DEFAULT 0 NOT NULL, [LimitCheques] float DEFAULT 0 NOT NULL, [LimitCreditCards] float DEFAULT 0 NOT NULL, [LimitVouchers] float DEFAULT 0 NOT NULL, [LimitTransfers] float DEFAULT 0 NOT NULL, [LimitWallets] float DEFAULT 0 NOT NULL, [LimitTenderType1] float DEFAULT 0 NOT NULL, [LimitTenderType2] float DEFAULT 0 NOT NULL, [LimitTenderType3] float DEFAULT 0 NOT NULL, [LimitTenderType4] float DEFAULT 0 NOT NULL, [AllowSaleGroup] nvarchar(1), [BlockSaleGroup] nvarchar(1), [AllowViewCost] nvarchar(1), [AllowViewProfit] nvarchar(1) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSUserGroup]  ADD CONSTRAINT [SYSUserGroup_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSUserParam] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [ModCode] nvarchar(3), [ParamNo] int DEFAULT 0 NOT NULL, [ParamValue] nvarchar(100), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSUserParam]  ADD CONSTRAINT [SYSUserParam_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSUserSMS] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [TxTp] nvarchar(6), [SMS] nvarchar(1), [EMail] nvarchar(1), [TxtHeader] nvarchar(1024), [TxtTrailer] nvarchar(1024), [MsgType] nvarchar(1) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSUserSMS]  ADD CONSTRAINT [SYSUserSMS_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSTax] ([RecID] int IDENTITY(1, 1) NOT NULL, [SeqNo] int NOT NULL DEFAULT 0, [TaxCode] nvarchar(2), [TaxDesc] nvarchar(50), [TaxRate] float DEFAULT 0 NOT NULL, [SARSTaxCode] nvarchar(20), [SARSTaxDesc] nvarchar(200), [FromDate] nvarchar(10), [ToDate] nvarchar(10), [SysLock] nvarchar(1) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSTax]  ADD CONSTRAINT [SYSTax_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSTxTp] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [TxTp] nvarchar(6), [Description1] nvarchar(150), [ModCode] nvarchar(3), [NumberType] nvarchar(12), [Sign] int DEFAULT 0 NOT NULL, [PrintForm] nvarchar(20), [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSTxTp]  ADD CONSTRAINT [SYSTxTp_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSPrices] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [PriceCode] nvarchar(2), [Description1] nvarchar(150), [InclTax] nvarchar(1), [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSPrices]  ADD CONSTRAINT [SYSPrices_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSRepImages] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [ImageCode] nvarchar(10), [ImageName] nvarchar(100), [ImageData] image NULL ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSRepImages]  ADD CONSTRAINT [SYSRepImages_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SysRepTemplates] ([RecID] int IDENTITY(1, 1) NOT NULL, [ModCode] nvarchar(3), [TemplateCode] nvarchar(20), [Description1] nvarchar(150), [Template] image NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SysRepTemplates]  ADD CONSTRAINT [SysRepTemplates_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSDefForms] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [FormCode] nvarchar(20), [Printer] nvarchar(100), [Copies] int DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSDefForms]  ADD CONSTRAINT [SYSDefForms_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSDefAltForms] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [FormCode] nvarchar(20), [AltFormCode] nvarchar(20), [Printer] nvarchar(100), [Copies] int DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSDefAltForms]  ADD CONSTRAINT [SYSDefAltForms_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSForms] ([RecID] int IDENTITY(1, 1) NOT NULL, [ModCode] nvarchar(3), [FormCode] nvarchar(20), [Description1] nvarchar(150), [FormType] nvarchar(10), [FormData] image NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSForms]  ADD CONSTRAINT [SYSForms_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSSettings] ([RecID] int IDENTITY(1, 1) NOT NULL, [DefCO] varchar(10), [DefBranch] varchar(10), [DefHQBranch] varchar(10), [SetCode] varchar(20), [SetValue] varchar(255), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSSettings]  ADD CONSTRAINT [SYSSettings_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSVersions] ([RecID] int IDENTITY(1, 1) NOT NULL, [ExeName] varchar(50), [ExeVersion] varchar(20), [ExeDate] varchar(10), [MacID] varchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSVersions]  ADD CONSTRAINT [SYSVersions_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSNumbers] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [ModCode] nvarchar(6), [TxTp] nvarchar(12), [FieldCode] nvarchar(40), [Number] int DEFAULT 0 NOT NULL ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSNumbers]  ADD CONSTRAINT [SYSNumbers_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSMessage] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [MsgDate] nvarchar(10), [MsgTime] nvarchar(8), [MsgFrom] nvarchar(10), [MsgStatus] nvarchar(1), [MsgText] nvarchar(max), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSMessage]  ADD CONSTRAINT [SYSMessage_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSMonitor2] ([RecID] int IDENTITY(1, 1) NOT NULL, [MacID] nvarchar(20), [ExeName] nvarchar(50), [UserCode] nvarchar(10), [LastDate] nvarchar(10), [LastTime] nvarchar(8), [Status] nvarchar(1) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSMonitor2]  ADD CONSTRAINT [SYSMonitor2_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SysInfinityLogs] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [LogDate] nvarchar(10), [LogTime] nvarchar(8), [Request] nvarchar(max), [Response] nvarchar(max), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SysInfinityLogs]  ADD CONSTRAINT [SysInfinityLogs_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SYSSaveGrids] ([RecID] int IDENTITY(1, 1) NOT NULL, [UserCode] nvarchar(10), [FormName] nvarchar(50), [GridName] nvarchar(50), [GridLayout] nvarchar(max), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SYSSaveGrids]  ADD CONSTRAINT [SYSSaveGrids_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[SysUpgradeCABFiles] ([RecID] int IDENTITY(1, 1) NOT NULL, [FileName] nvarchar(100), [FileVersion] nvarchar(20), [FileDate] nvarchar(10), [FileData] image NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SysUpgradeCABFiles]  ADD CONSTRAINT [SysUpgradeCABFiles_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DEBMaster] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [Name] nvarchar(100), [Address1] nvarchar(50), [Address2] nvarchar(50), [Address3] nvarchar(50), [Address4] nvarchar(50), [PostCode] nvarchar(10), [Telephone] nvarchar(20), [Cellphone] nvarchar(20), [EMail] nvarchar(100), [VATNo] nvarchar(20), [PriceCode] nvarchar(2), [CreditLimit] float DEFAULT 0 NOT NULL, [Terms] int DEFAULT 0 NOT NULL, [Status] nvarchar(1), [OnHold] nvarchar(1), [VIPNo] int DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DEBMaster]  ADD CONSTRAINT [DEBMaster_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DEBBalance] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [AP] int DEFAULT 0 NOT NULL, [Opening] float DEFAULT 0 NOT NULL, [Debits] float DEFAULT 0 NOT NULL, [Credits] float DEFAULT 0 NOT NULL, [Closing] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DEBBalance]  ADD CONSTRAINT [DEBBalance_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DEBContacts] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [DebtorType] nvarchar(1), [Account] nvarchar(10), [Title] nvarchar(10), [Name] nvarchar(50), [Surname] nvarchar(50), [Birthday] nvarchar(10), [Designation] nvarchar(20), [ResTelCode1] nvarchar(5), [ResTelPhone1] nvarchar(20), [ResTelCode2] nvarchar(5), [ResTelPhone2] nvarchar(20), [BizTelCode1] nvarchar(5), [BizTelPhone1] nvarchar(20), [CellPhone] nvarchar(20), [BizFaxCode1] nvarchar(5), [BizFax] nvarchar(20), [Department] nvarchar(20), [EMail] nvarchar(70), [Website] nvarchar(1024), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20), [TelPhone] nvarchar(20), [Fax] nvarchar(20), [MailStmt] nvarchar(1), [MailInv] nvarchar(1), [MailOTP] nvarchar(1), [SMSOTP] nvarchar(1), [Status] nvarchar(1), [PrtySeq] int DEFAULT 0 NOT NULL, [SMSTxans] nvarchar(1), [SMSMarketing] nvarchar(1) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DEBContacts]  ADD CONSTRAINT [DEBContacts_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DEBDeals] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [StockCode] nvarchar(25), [DealPrice] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, [FromDate] nvarchar(10), [ToDate] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DEBDeals]  ADD CONSTRAINT [DEBDeals_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DEBDeptPrice] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [DeptCode] nvarchar(10), [PriceCode] nvarchar(2), [DiscPerc] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DEBDeptPrice]  ADD CONSTRAINT [DEBDeptPrice_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DEBStockPrice] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [Account] nvarchar(10), [StockCode] nvarchar(25), [Price] float DEFAULT 0 NOT NULL, [FromDate] nvarchar(10), [ToDate] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DEBStockPrice]  ADD CONSTRAINT [DEBStockPrice_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKMaster] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [Barcode] nvarchar(30), [Description1] nvarchar(150), [Description2] nvarchar(150), [Description3] nvarchar(150), [DeptCode] nvarchar(10), [SupplierCode] nvarchar(10), [UnitSize] nvarchar(10), [TaxCode] nvarchar(2), [Cost] float DEFAULT 0 NOT NULL, [AvgCost] float DEFAULT 0 NOT NULL, [OnHand] float DEFAULT 0 NOT NULL, [ReorderLevel] float DEFAULT 0 NOT NULL, [Serialised] nvarchar(1), [Kit] nvarchar(1), [Status] nvarchar(1), [Picture] image NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKMaster]  ADD CONSTRAINT [STKMaster_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKTempBal] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [OnHand] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKTempBal]  ADD CONSTRAINT [STKTempBal_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKMstSplitCodes] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [SplitCode] nvarchar(25), [SplitQty] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKMstSplitCodes]  ADD CONSTRAINT [STKMstSplitCodes_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKMstSizes] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [SizeCode] nvarchar(10), [Barcode] nvarchar(30), [OnHand] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKMstSizes]  ADD CONSTRAINT [STKMstSizes_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKMstAssItems] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [AssStockCode] nvarchar(25), [Qty] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKMstAssItems]  ADD CONSTRAINT [STKMstAssItems_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKPrice] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [PriceCode] nvarchar(2), [Price] float DEFAULT 0 NOT NULL, [PriceIncl] float DEFAULT 0 NOT NULL, [FromDate] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKPrice]  ADD CONSTRAINT [STKPrice_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKAltBarcodes] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [Barcode] nvarchar(30), [Qty] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKAltBarcodes]  ADD CONSTRAINT [STKAltBarcodes_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKAltStockCodes] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [AltStockCode] nvarchar(25), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKAltStockCodes]  ADD CONSTRAINT [STKAltStockCodes_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKAltSuppliers] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [SupplierCode] nvarchar(10), [SupplierItem] nvarchar(25), [Cost] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKAltSuppliers]  ADD CONSTRAINT [STKAltSuppliers_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKComboHdr] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [ComboCode] nvarchar(25), [Description1] nvarchar(150), [FromDate] nvarchar(10), [ToDate] nvarchar(10), [ComboPrice] float DEFAULT 0 NOT NULL, [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKComboHdr]  ADD CONSTRAINT [STKComboHdr_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKComboDet] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [ComboCode] nvarchar(25), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKComboDet]  ADD CONSTRAINT [STKComboDet_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKCprHdr] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [Description1] nvarchar(150), [FromDate] nvarchar(10), [ToDate] nvarchar(10), [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKCprHdr]  ADD CONSTRAINT [STKCprHdr_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKCprDet] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [StockCode] nvarchar(25), [Price] float DEFAULT 0 NOT NULL, [DiscPerc] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKCprDet]  ADD CONSTRAINT [STKCprDet_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKCprDeb] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [Account] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKCprDeb]  ADD CONSTRAINT [STKCprDeb_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKCPRGroup] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [GroupCode] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKCPRGroup]  ADD CONSTRAINT [STKCPRGroup_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKCPRSupplier] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [SupplierCode] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKCPRSupplier]  ADD CONSTRAINT [STKCPRSupplier_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKCPRVIPCats] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [CprCode] nvarchar(10), [VIPCatCode] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKCPRVIPCats]  ADD CONSTRAINT [STKCPRVIPCats_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKKitMaster] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [KitCode] nvarchar(25), [StockCode] nvarchar(25), [Qty] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKKitMaster]  ADD CONSTRAINT [STKKitMaster_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKSerialMst] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [StockCode] nvarchar(25), [SerialNo] nvarchar(30), [Status] nvarchar(1), [InDocNo] nvarchar(20), [OutDocNo] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKSerialMst]  ADD CONSTRAINT [STKSerialMst_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKVarPromHdr] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [PromCode] nvarchar(10), [Description1] nvarchar(150), [FromDate] nvarchar(10), [ToDate] nvarchar(10), [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKVarPromHdr]  ADD CONSTRAINT [STKVarPromHdr_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKVarPromDet] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [PromCode] nvarchar(10), [StockCode] nvarchar(25), [PromPrice] float DEFAULT 0 NOT NULL, [MinQty] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKVarPromDet]  ADD CONSTRAINT [STKVarPromDet_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKVarPromDeb] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [PromCode] nvarchar(10), [Account] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKVarPromDeb]  ADD CONSTRAINT [STKVarPromDeb_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKQuickScan] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [MenuCode] nvarchar(10), [ButtonNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [Caption] nvarchar(50), [Colour] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKQuickScan]  ADD CONSTRAINT [STKQuickScan_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKQuickScanSubMenu] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [MenuCode] nvarchar(10), [SubMenuCode] nvarchar(10), [Caption] nvarchar(50), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKQuickScanSubMenu]  ADD CONSTRAINT [STKQuickScanSubMenu_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKProperty] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [PropertyCode] nvarchar(10), [Description1] nvarchar(150), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKProperty]  ADD CONSTRAINT [STKProperty_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKPromoImages] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [PromCode] nvarchar(10), [PromoText] nvarchar(max), [Picture] image NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKPromoImages]  ADD CONSTRAINT [STKPromoImages_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKBluProducts] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [ProductCode] nvarchar(20), [StockCode] nvarchar(25), [Description1] nvarchar(150), [Amount] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKBluProducts]  ADD CONSTRAINT [STKBluProducts_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[STKBinLoc] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [BinCode] nvarchar(10), [StockCode] nvarchar(25), [Qty] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKBinLoc]  ADD CONSTRAINT [STKBinLoc_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSAirtimeMaster] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [ProviderCode] nvarchar(10), [StockCode] nvarchar(25), [Denomination] float DEFAULT 0 NOT NULL, [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSAirtimeMaster]  ADD CONSTRAINT [POSAirtimeMaster_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSCOFMaster] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [TillName] nvarchar(50), [MacID] nvarchar(20), [Printer] nvarchar(100), [Drawer] nvarchar(50), [Display] nvarchar(50), [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSCOFMaster]  ADD CONSTRAINT [POSCOFMaster_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSTillMaster] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [UserCode] nvarchar(10), [SessionNo] int DEFAULT 0 NOT NULL, [OpenDate] nvarchar(10), [OpenTime] nvarchar(8), [Float] float DEFAULT 0 NOT NULL, [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSTillMaster]  ADD CONSTRAINT [POSTillMaster_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSTillHistory] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [UserCode] nvarchar(10), [SessionNo] int DEFAULT 0 NOT NULL, [TranDate] nvarchar(10), [OpenTime] nvarchar(8), [CloseTime] nvarchar(8), [Float] float DEFAULT 0 NOT NULL, [Takings] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSTillHistory]  ADD CONSTRAINT [POSTillHistory_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSPayOuts] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [DocNo] nvarchar(15), [TranDate] nvarchar(10), [UserCode] nvarchar(10), [PayOutCode] nvarchar(10), [Reason] nvarchar(100), [Amount] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSPayOuts]  ADD CONSTRAINT [POSPayOuts_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSTillPickUps] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [DocNo] nvarchar(15), [TranDate] nvarchar(10), [UserCode] nvarchar(10), [Amount] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSTillPickUps]  ADD CONSTRAINT [POSTillPickUps_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSTillPickUpCount] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [DocNo] nvarchar(15), [CoinCode] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [Amount] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSTillPickUpCount]  ADD CONSTRAINT [POSTillPickUpCount_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSTillAudit] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [TranDate] nvarchar(10), [UserCode] nvarchar(10), [Action] nvarchar(20), [Amount] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSTillAudit]  ADD CONSTRAINT [POSTillAudit_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSTillCount] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [TranDate] nvarchar(10), [UserCode] nvarchar(10), [TenderType] nvarchar(2), [Counted] float DEFAULT 0 NOT NULL, [Expected] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSTillCount]  ADD CONSTRAINT [POSTillCount_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSVoidsHdr] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [TillNo] nvarchar(5), [TranDate] nvarchar(10), [UserCode] nvarchar(10), [SuperCode] nvarchar(10), [Reason] nvarchar(100), [DocTotal] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSVoidsHdr]  ADD CONSTRAINT [POSVoidsHdr_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSVoidsDet] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, [SuperCode] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSVoidsDet]  ADD CONSTRAINT [POSVoidsDet_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSVouchers] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [VoucherNo] nvarchar(30), [VoucherType] nvarchar(2), [IssueDate] nvarchar(10), [ExpiryDate] nvarchar(10), [Amount] float DEFAULT 0 NOT NULL, [Balance] float DEFAULT 0 NOT NULL, [Status] nvarchar(1), [DocNo] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSVouchers]  ADD CONSTRAINT [POSVouchers_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSCashiers] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [UserCode] nvarchar(10), [CardNo] nvarchar(20), [TillNo] nvarchar(5), [Status] nvarchar(1), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSCashiers]  ADD CONSTRAINT [POSCashiers_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSCashGuardLog] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TillNo] nvarchar(5), [LogDate] nvarchar(10), [LogTime] nvarchar(8), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [Amount] float DEFAULT 0 NOT NULL, [LogText] nvarchar(1024), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSCashGuardLog]  ADD CONSTRAINT [POSCashGuardLog_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSVIPCategory] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [VIPCatCode] nvarchar(10), [Description] nvarchar(50), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSVIPCategory]  ADD CONSTRAINT [POSVIPCategory_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSVIPDocs] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [SourceBranch] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, [TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), [DocTotal] float DEFAULT 0 NOT NULL, [Points] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSVIPDocs]  ADD CONSTRAINT [POSVIPDocs_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSVIPMembers] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, [SourceBranch] nvarchar(10), [VIPCardNo] nvarchar(30), [Name] nvarchar(100), [Title] nvarchar(10), [Address1] nvarchar(50), [Address2] nvarchar(50), [Address3] nvarchar(50), [Address4] nvarchar(50), [PostCode] nvarchar(10), [CellNo] nvarchar(20), [Telephone] nvarchar(20), [EMail] nvarchar(100), [DateJoined] nvarchar(10), [BirthDate] nvarchar(10), [IDNo] nvarchar(30), [Gender] nvarchar(1), [Status] nvarchar(1), [VIPCatCode] nvarchar(10), [VIPPackCode] nvarchar(10), [VIPGradeCode] nvarchar(10), [DEBAccount] nvarchar(10), [VendorCardNo] nvarchar(30), [Area] nvarchar(50), [Suburb] nvarchar(100), [MemberPswd] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSVIPMembers]  ADD CONSTRAINT [POSVIPMembers_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSVIPMemCats] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, [VIPCatCode] nvarchar(10), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSVIPMemCats]  ADD CONSTRAINT [POSVIPMemCats_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[POSVIPTxan] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [SourceBranch] nvarchar(10), [VIPNo] int DEFAULT 0 NOT NULL, [TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), [Points] float DEFAULT 0 NOT NULL, [Amount] float DEFAULT 0 NOT NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[POSVIPTxan]  ADD CONSTRAINT [POSVIPTxan_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[DOCSignatures] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [Signature] image NULL, [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[DOCSignatures]  ADD CONSTRAINT [DOCSignatures_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempDOCSignatures] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [Signature] image NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempDOCSignatures]  ADD CONSTRAINT [TempDOCSignatures_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGLGSplits] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [GLAccount] nvarchar(20), [Description1] nvarchar(150), [Amount] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [CostCentre] nvarchar(10), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGLGSplits]  ADD CONSTRAINT [TempGLGSplits_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDBinBox] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [BinCode] nvarchar(10), [BoxNo] nvarchar(20), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDBinBox]  ADD CONSTRAINT [TempGRVDBinBox_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDBoxes] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [BoxNo] nvarchar(20), [Qty] float DEFAULT 0 NOT NULL, [Weight] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDBoxes]  ADD CONSTRAINT [TempGRVDBoxes_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDClm] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [ClaimCode] nvarchar(10), [ClaimPerc] float DEFAULT 0 NOT NULL, [ClaimValue] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDClm]  ADD CONSTRAINT [TempGRVDClm_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDDisc] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [DiscCode] nvarchar(10), [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDDisc]  ADD CONSTRAINT [TempGRVDDisc_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDetl] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [OrderNo] nvarchar(20), [Qty] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [LineTotal] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDetl]  ADD CONSTRAINT [TempGRVDetl_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDPrice] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [PriceCode] nvarchar(2), [OldPrice] float DEFAULT 0 NOT NULL, [NewPrice] float DEFAULT 0 NOT NULL, [Markup] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDPrice]  ADD CONSTRAINT [TempGRVDPrice_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDReb] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [RebateCode] nvarchar(10), [RebatePerc] float DEFAULT 0 NOT NULL, [RebateValue] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDReb]  ADD CONSTRAINT [TempGRVDReb_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDScan] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [Barcode] nvarchar(30), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDScan]  ADD CONSTRAINT [TempGRVDScan_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDSer] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [SerialNo] nvarchar(30), [IMEI2] nvarchar(30), [Warranty] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDSer]  ADD CONSTRAINT [TempGRVDSer_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDTally] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [TallyCode] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [Variance] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDTally]  ADD CONSTRAINT [TempGRVDTally_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVDSizes] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [SizeCode] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVDSizes]  ADD CONSTRAINT [TempGRVDSizes_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVHChg] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [ChargeCode] nvarchar(10), [Description1] nvarchar(150), [Amount] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVHChg]  ADD CONSTRAINT [TempGRVHChg_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVHDisc] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [DiscCode] nvarchar(10), [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVHDisc]  ADD CONSTRAINT [TempGRVHDisc_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVHead] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [SupplierCode] nvarchar(10), [SuppInvNo] nvarchar(20), [GRVDate] nvarchar(10), [AP] int DEFAULT 0 NOT NULL, [Reference] nvarchar(30), [GoodsValue] float DEFAULT 0 NOT NULL, [TaxValue] float DEFAULT 0 NOT NULL, [DocTotal] float DEFAULT 0 NOT NULL, [Status] nvarchar(1), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVHead]  ADD CONSTRAINT [TempGRVHead_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVHSupp] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [SupplierCode] nvarchar(10), [SuppName] nvarchar(50), [SuppVATNo] nvarchar(20), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVHSupp]  ADD CONSTRAINT [TempGRVHSupp_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVHTally] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [TallyCode] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVHTally]  ADD CONSTRAINT [TempGRVHTally_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempGRVHPOrd] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [GRVNo] nvarchar(20), [OrderNo] nvarchar(20), [OrderDate] nvarchar(10), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempGRVHPOrd]  ADD CONSTRAINT [TempGRVHPOrd_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPurOrdDet] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [Qty] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [TaxCode] nvarchar(2), [LineTotal] float DEFAULT 0 NOT NULL, [DelivDate] nvarchar(10), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPurOrdDet]  ADD CONSTRAINT [TempPurOrdDet_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPurOrdDetClaim] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [ClaimCode] nvarchar(10), [ClaimPerc] float DEFAULT 0 NOT NULL, [ClaimValue] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPurOrdDetClaim]  ADD CONSTRAINT [TempPurOrdDetClaim_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPurOrdDetDis] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [DiscCode] nvarchar(10), [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPurOrdDetDis]  ADD CONSTRAINT [TempPurOrdDetDis_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPurOrdDetPrice] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [PriceCode] nvarchar(2), [OldPrice] float DEFAULT 0 NOT NULL, [NewPrice] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPurOrdDetPrice]  ADD CONSTRAINT [TempPurOrdDetPrice_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPurOrdDetSizes] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [SizeCode] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPurOrdDetSizes]  ADD CONSTRAINT [TempPurOrdDetSizes_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPurOrdHdr] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [DestCO] nvarchar(10), [DestBranch] nvarchar(10), [SupplierCode] nvarchar(10), [OrderDate] nvarchar(10), [DelivDate] nvarchar(10), [Reference] nvarchar(30), [GoodsValue] float DEFAULT 0 NOT NULL, [TaxValue] float DEFAULT 0 NOT NULL, [DocTotal] float DEFAULT 0 NOT NULL, [Status] nvarchar(1), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPurOrdHdr]  ADD CONSTRAINT [TempPurOrdHdr_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPurOrdHdrRule] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [RuleCode] nvarchar(10), [RuleValue] nvarchar(50), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPurOrdHdrRule]  ADD CONSTRAINT [TempPurOrdHdrRule_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPurOrdHdrClaim] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [ClaimCode] nvarchar(10), [ClaimPerc] float DEFAULT 0 NOT NULL, [ClaimValue] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPurOrdHdrClaim]  ADD CONSTRAINT [TempPurOrdHdrClaim_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPurOrdHdrDis] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [DiscCode] nvarchar(10), [DiscPerc] float DEFAULT 0 NOT NULL, [DiscValue] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPurOrdHdrDis]  ADD CONSTRAINT [TempPurOrdHdrDis_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempUpliftDet] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [Qty] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempUpliftDet]  ADD CONSTRAINT [TempUpliftDet_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempUpliftHdr] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [DocNo] nvarchar(20), [UpliftDate] nvarchar(10), [Account] nvarchar(10), [Reason] nvarchar(100), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempUpliftHdr]  ADD CONSTRAINT [TempUpliftHdr_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPURXPODet] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [SupplierCode] nvarchar(10), [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [Qty] float DEFAULT 0 NOT NULL, [Cost] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPURXPODet]  ADD CONSTRAINT [TempPURXPODet_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPURXPODetPrice] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [PriceCode] nvarchar(2), [Price] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPURXPODetPrice]  ADD CONSTRAINT [TempPURXPODetPrice_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPURXPOHdr] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [SupplierCode] nvarchar(10), [OrderDate] nvarchar(10), [Reference] nvarchar(30), [DocTotal] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPURXPOHdr]  ADD CONSTRAINT [TempPURXPOHdr_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempPURXPOHdrRule] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [OrderNo] nvarchar(20), [RuleCode] nvarchar(10), [RuleValue] nvarchar(50), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempPURXPOHdrRule]  ADD CONSTRAINT [TempPURXPOHdrRule_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempDocHdr] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [TranDate] nvarchar(10), [Account] nvarchar(20), [Reference] nvarchar(30), [DocTotal] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempDocHdr]  ADD CONSTRAINT [TempDocHdr_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempDocDet] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [LinkCode] nvarchar(25), [Description1] nvarchar(150), [BinCode] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [Price] float DEFAULT 0 NOT NULL, [LineTotal] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempDocDet]  ADD CONSTRAINT [TempDocDet_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempDocBins] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [BinCode] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempDocBins]  ADD CONSTRAINT [TempDocBins_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempDocSerials] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [SerialNo] nvarchar(30), [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempDocSerials]  ADD CONSTRAINT [TempDocSerials_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE TABLE [dbo].[TempDocSizes] ([RecID] int IDENTITY(1, 1) NOT NULL, [CO] nvarchar(10), [Branch] nvarchar(10), [TxTp] nvarchar(6), [DocNo] nvarchar(20), [LineNo] int DEFAULT 0 NOT NULL, [StockCode] nvarchar(25), [SizeCode] nvarchar(10), [Qty] float DEFAULT 0 NOT NULL, [MacID] nvarchar(20), [DTODate] nvarchar(10), [DTOTime] nvarchar(8), [DTOUser] nvarchar(10), [DTOMacID] nvarchar(20) ) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[TempDocSizes]  ADD CONSTRAINT [TempDocSizes_idx00] PRIMARY KEY ([RecID]) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[STKPromoImages]  ALTER COLUMN [PromoText] nvarchar(max) ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[SysUser] ADD [ProfitCalcCost] nvarchar(1) NOT NULL DEFAULT ('') ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[ImportHeader] ADD [ImportFile] nvarchar(100) NOT NULL DEFAULT ('') ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
ALTER TABLE [dbo].[ImportHeader] ADD [ImportDate] nvarchar(10) NOT NULL DEFAULT ('') ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DEBBalance_idx01] ON [dbo].[DEBBalance]  ([CO], [Branch], [Account], [AP]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DEBContacts_idx01] ON [dbo].[DEBContacts]  ([CO], [Branch], [Account], [PrtySeq]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DEBDeals_idx01] ON [dbo].[DEBDeals]  ([CO], [Branch], [Account], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DEBMaster_idx01] ON [dbo].[DEBMaster]  ([CO], [Branch], [Account]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DEBMaster_idx02] ON [dbo].[DEBMaster]  ([CO], [Branch], [Name]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DEBMaster_idx03] ON [dbo].[DebMaster]  ([CO], [Branch], [Cellphone]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DEBDeptPrice_idx01] ON [dbo].[DEBDeptPrice]  ([CO], [Branch], [Account], [DeptCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DEBStockPrice_idx01] ON [dbo].[DEBStockPrice]  ([CO], [Branch], [Account], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCDetails_idx01] ON [dbo].[DOCDetails]  ([CO], [Branch], [TxTp], [DocNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCDetails_idx02] ON [dbo].[DOCDetails]  ([CO], [Branch], [StockCode], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCHeader_idx01] ON [dbo].[DOCHeader]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCHeader_idx02] ON [dbo].[DOCHeader]  ([CO], [Branch], [TranDate], [TxTp]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCHeader_idx03] ON [dbo].[DOCHeader]  ([CO], [Branch], [Account], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCHeader_idx04] ON [dbo].[DOCHeader]  ([CO], [Branch], [TillNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCHeader_idx05] ON [dbo].[DOCHeader]  ([VIPNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCPayments_idx01] ON [dbo].[DOCPayments]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCSerials_idx01] ON [dbo].[DOCSerials]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCSerials_idx02] ON [dbo].[DOCSerials]  ([CO], [Branch], [StockCode], [SerialNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCSerials_idx03] ON [dbo].[DOCSerials]  ([SerialNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCSerials_idx04] ON [dbo].[DOCSerials]  ([CO], [Branch], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCVouchers_idx01] ON [dbo].[DOCVouchers]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCVouchers_idx02] ON [dbo].[DOCVouchers]  ([VoucherNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCVouchers_idx03] ON [dbo].[DOCVouchers]  ([CO], [Branch], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCBluPayments_idx01] ON [dbo].[DOCBluPayments]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCBluPayments_idx02] ON [dbo].[DOCBluPayments]  ([CO], [Branch], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [DOCSignatures_idx01] ON [dbo].[DOCSignatures]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSAirtimeMaster_idx01] ON [dbo].[POSAirtimeMaster]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSAirtimeMaster_idx02] ON [dbo].[POSAirtimeMaster]  ([CO], [Branch], [ProviderCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSCOFMaster_idx01] ON [dbo].[POSCOFMaster]  ([CO], [Branch], [TillNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSCOFMaster_idx02] ON [dbo].[POSCOFMaster]  ([CO], [Branch], [MacID]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSCashiers_idx01] ON [dbo].[POSCashiers]  ([CO], [Branch], [UserCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSCashGuardLog_idx01] ON [dbo].[POSCashGuardLog]  ([CO], [Branch], [TillNo], [LogDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSCashGuardLog_idx02] ON [dbo].[POSCashGuardLog]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSParkHeader_idx01] ON [dbo].[POSParkHeader]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSParkHeader_idx02] ON [dbo].[POSParkHeader]  ([CO], [Branch], [TillNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSParkHeader_idx03] ON [dbo].[POSParkHeader]  ([CO], [Branch], [Account]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSParkDetails_idx01] ON [dbo].[POSParkDetails]  ([CO], [Branch], [TxTp], [DocNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSPayOuts_idx01] ON [dbo].[POSPayOuts]  ([CO], [Branch], [TillNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSPayOuts_idx02] ON [dbo].[POSPayOuts]  ([CO], [Branch], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSPayOuts_idx03] ON [dbo].[POSPayOuts]  ([CO], [Branch], [UserCode], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSPayOuts_idx04] ON [dbo].[POSPayOuts]  ([CO], [Branch], [PayOutCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillAudit_idx01] ON [dbo].[POSTillAudit]  ([CO], [Branch], [TillNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillAudit_idx02] ON [dbo].[POSTillAudit]  ([CO], [Branch], [UserCode], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillCount_idx01] ON [dbo].[POSTillCount]  ([CO], [Branch], [TillNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillCount_idx02] ON [dbo].[POSTillCount]  ([CO], [Branch], [UserCode], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillHistory_idx01] ON [dbo].[POSTillHistory]  ([CO], [Branch], [TillNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillHistory_idx02] ON [dbo].[POSTillHistory]  ([CO], [Branch], [UserCode], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillHistory_idx03] ON [dbo].[POSTillHistory]  ([CO], [Branch], [SessionNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillMaster_idx01] ON [dbo].[POSTillMaster]  ([CO], [Branch], [TillNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillPickUps_idx01] ON [dbo].[POSTillPickUps]  ([CO], [Branch], [TillNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillPickUps_idx02] ON [dbo].[POSTillPickUps]  ([CO], [Branch], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSTillPickUpCount_idx01] ON [dbo].[POSTillPickUpCount]  ([CO], [Branch], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPCategory_idx01] ON [dbo].[POSVIPCategory]  ([CO], [VIPCatCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPMembers_idx01] ON [dbo].[POSVIPMembers]  ([VIPNo], [CO], [SourceBranch]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPMembers_idx02] ON [dbo].[POSVIPMembers]  ([VIPCardNo], [VIPNo], [CO]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPMembers_idx03] ON [dbo].[POSVIPMembers]  ([CO], [SourceBranch], [VIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPMembers_idx04] ON [dbo].[POSVIPMembers]  ([CellNo], [VIPNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPMembers_idx05] ON [dbo].[POSVIPMembers]  ([Name], [CO], [SourceBranch]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPMemCats_idx01] ON [dbo].[POSVIPMemCats]  ([VIPNo], [VIPCatCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPDocs_idx01] ON [dbo].[POSVIPDocs]  ([VIPNo], [TxTp], [DocNo], [CO], [SourceBranch]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPDocs_idx02] ON [dbo].[POSVIPDocs]  ([VIPNo], [TranDate], [TxTp], [DocNo], [CO], [SourceBranch]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPTxan_idx01] ON [dbo].[POSVIPTxan]  ([VIPNo], [TxTp], [DocNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPTxan_idx02] ON [dbo].[POSVIPTxan]  ([VIPNo], [TxTp], [DocNo], [CO], [SourceBranch]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPTxan_idx03] ON [dbo].[POSVIPTxan]  ([TranDate], [VIPNo], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVoidsHdr_idx01] ON [dbo].[POSVoidsHdr]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVoidsHdr_idx02] ON [dbo].[POSVoidsHdr]  ([CO], [Branch], [TillNo], [TranDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVoidsDet_idx01] ON [dbo].[POSVoidsDet]  ([CO], [Branch], [TxTp], [DocNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVoidsDet_idx02] ON [dbo].[POSVoidsDet]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVouchers_idx01] ON [dbo].[POSVouchers]  ([CO], [Branch], [VoucherNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVouchers_idx02] ON [dbo].[POSVouchers]  ([VoucherNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVouchers_idx03] ON [dbo].[POSVouchers]  ([CO], [Branch], [IssueDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKAltBarcodes_idx01] ON [dbo].[STKAltBarcodes]  ([CO], [Branch], [Barcode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKAltBarcodes_idx02] ON [dbo].[STKAltBarcodes]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKComboHdr_idx01] ON [dbo].[STKComboHdr]  ([CO], [Branch], [ComboCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKComboHdr_idx02] ON [dbo].[STKComboHdr]  ([CO], [Branch], [FromDate], [ToDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKComboDet_idx01] ON [dbo].[STKComboDet]  ([CO], [Branch], [ComboCode], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKComboDet_idx02] ON [dbo].[STKComboDet]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKCprHdr_idx01] ON [dbo].[STKCprHdr]  ([CO], [Branch], [CprCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKCprHdr_idx02] ON [dbo].[STKCprHdr]  ([CO], [Branch], [FromDate], [ToDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKCprDet_idx01] ON [dbo].[STKCprDet]  ([CO], [Branch], [CprCode], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKCprDeb_idx01] ON [dbo].[STKCprDeb]  ([CO], [Branch], [CprCode], [Account]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKCprGroup_idx01] ON [dbo].[STKCPRGroup]  ([CO], [Branch], [CprCode], [GroupCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKCprSupplier_idx01] ON [dbo].[STKCPRSupplier]  ([CO], [Branch], [CprCode], [SupplierCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKCprVIPCats_idx01] ON [dbo].[STKCPRVIPCats]  ([CO], [Branch], [CprCode], [VIPCatCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKKitMaster_idx01] ON [dbo].[STKKitMaster]  ([CO], [Branch], [KitCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKKitMaster_idx02] ON [dbo].[STKKitMaster]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKMaster_idx01] ON [dbo].[STKMaster]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKMaster_idx02] ON [dbo].[STKMaster]  ([CO], [Branch], [Barcode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKMaster_idx03] ON [dbo].[STKMaster]  ([CO], [Branch], [Description1]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKMaster_idx04] ON [dbo].[STKMaster]  ([CO], [Branch], [DeptCode], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKMaster_idx05] ON [dbo].[STKMaster]  ([CO], [Branch], [SupplierCode], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKTempBal_idx01] ON [dbo].[STKTempBal]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKMstSplitCodes_idx01] ON [dbo].[STKMstSplitCodes]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKMstSplitCodes_idx02] ON [dbo].[STKMstSplitCodes]  ([CO], [Branch], [SplitCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKPrice_idx01] ON [dbo].[STKPrice]  ([CO], [Branch], [StockCode], [PriceCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKProperty_idx01] ON [dbo].[STKProperty]  ([CO], [PropertyCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKVarPromHdr_idx01] ON [dbo].[STKVarPromHdr]  ([CO], [Branch], [PromCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKVarPromDet_idx01] ON [dbo].[STKVarPromDet]  ([CO], [Branch], [PromCode], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [STKVarPromDeb_idx01] ON [dbo].[STKVarPromDeb]  ([CO], [Branch], [PromCode], [Account]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SvrTrig_idx01] ON [dbo].[SvrTrig]  ([Status], [RecID]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SvrTrig_idx02] ON [dbo].[SvrTrig]  ([CreateDate], [TxTp], [RecID]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SvrTrig_idx03] ON [dbo].[SvrTrig]  ([TxTp], [DocNo], [CreateDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SvrTrig_idx04] ON [dbo].[SvrTrig]  ([TxTp], [StockCode], [CreateDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SysAP_idx01] ON [dbo].[SYSAP]  ([CO], [AP]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SysAP_idx02] ON [dbo].[SYSAP]  ([CO], [FromDate], [AP]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSAudit_idx01] ON [dbo].[SYSAudit]  ([CO], [Branch], [AuditDate], [ModCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSBranch_idx01] ON [dbo].[SYSBranch]  ([CO], [Branch]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSCompany_idx01] ON [dbo].[SYSCompany]  ([CO]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSCodeMaster_idx01] ON [dbo].[SYSCodeMaster]  ([CO], [CodeType], [Code]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSCurrencyMst_idx01] ON [dbo].[SYSCurrencyMst]  ([CCYCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSCurrencyRates_idx01] ON [dbo].[SYSCurrencyRates]  ([CCYCode], [RateDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSCardDevices_idx01] ON [dbo].[SYSCardDevices]  ([CO], [Branch], [TillNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSGrpAccess_idx01] ON [dbo].[SYSGrpAccess]  ([CO], [UserGroup], [ModCode], [AccessNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSGrpParam_idx01] ON [dbo].[SYSGrpParam]  ([CO], [UserGroup], [ModCode], [ParamNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSNumbers_idx01] ON [dbo].[SYSNumbers]  ([CO], [Branch], [ModCode], [TxTp]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSMessage_idx01] ON [dbo].[SYSMessage]  ([CO], [Branch], [UserCode], [MsgDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSMessage_idx02] ON [dbo].[SYSMessage]  ([CO], [Branch], [MsgStatus]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSParameter_idx01] ON [dbo].[SYSParameter]  ([CO], [Branch], [ModCode], [ParamNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSParameter_idx02] ON [dbo].[SYSParameter]  ([CO], [Branch], [UserCode], [ModCode], [ParamNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSSalesReps_idx01] ON [dbo].[SYSSalesReps]  ([CO], [Branch], [RepCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSRepImages_idx01] ON [dbo].[SYSRepImages]  ([CO], [ImageCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SysRepTemplates_idx01] ON [dbo].[SysRepTemplates]  ([ModCode], [TemplateCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSForms_idx01] ON [dbo].[SYSForms]  ([ModCode], [FormCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSDefForms_idx01] ON [dbo].[SYSDefForms]  ([CO], [Branch], [TxTp], [FormCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSDefForms_idx02] ON [dbo].[SYSDefForms]  ([CO], [TxTp], [Branch], [FormCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSDefAltForms_idx01] ON [dbo].[SYSDefAltForms]  ([CO], [Branch], [TxTp], [FormCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSDefAltForms_idx02] ON [dbo].[SYSDefAltForms]  ([CO], [TxTp], [Branch], [FormCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSTxTp_idx01] ON [dbo].[SYSTxTp]  ([CO], [TxTp]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSUser_idx01] ON [dbo].[SYSUser]  ([UserCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSUserAccess_idx01] ON [dbo].[SYSUserAccess]  ([CO], [Branch], [UserCode], [ModCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSUserBiometrics_idx01] ON [dbo].[SYSUserBiometrics]  ([UserCode], [FingerNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSUserComp_idx01] ON [dbo].[SYSUserComp]  ([UserCode], [CO], [Branch]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSUserForms_idx01] ON [dbo].[SYSUserForms]  ([CO], [Branch], [UserCode], [FormCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSUserGroup_idx01] ON [dbo].[SYSUserGroup]  ([CO], [UserGroup]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSUserParam_idx01] ON [dbo].[SYSUserParam]  ([CO], [Branch], [UserCode], [ModCode], [ParamNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSUserSMS_idx01] ON [dbo].[SYSUserSMS]  ([CO], [Branch], [UserCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SysUpgradeCABFiles_idx01] ON [dbo].[SysUpgradeCABFiles]  ([FileName], [FileVersion]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSSaveGrids_idx01] ON [dbo].[SYSSaveGrids]  ([UserCode], [FormName], [GridName]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSPrices_idx01] ON [dbo].[SYSPrices]  ([CO], [PriceCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSDebugLogs_idx01] ON [dbo].[SYSDebugLogs]  ([LogDate], [LogTime]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSDebugLogs_idx02] ON [dbo].[SYSDebugLogs]  ([MacID], [LogDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [SYSDebugLogs_idx03] ON [dbo].[SYSDebugLogs]  ([ExeName], [LogDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempHeader_idx01] ON [dbo].[TempHeader]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempHeader_idx02] ON [dbo].[TempHeader]  ([MacID], [TxTp]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempHeader_idx03] ON [dbo].[TempHeader]  ([CO], [Branch], [TillNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempHeader_idx04] ON [dbo].[TempHeader]  ([CO], [SourceBranch], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempDetails_idx01] ON [dbo].[TempDetails]  ([CO], [Branch], [TxTp], [DocNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempDetails_idx02] ON [dbo].[TempDetails]  ([MacID], [TxTp], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempDetails_idx03] ON [dbo].[TempDetails]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempComboDetails_idx01] ON [dbo].[TempComboDetails]  ([CO], [Branch], [TxTp], [DocNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPayments_idx01] ON [dbo].[TempPayments]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempDOCSignatures_idx01] ON [dbo].[TempDOCSignatures]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempSerials_idx01] ON [dbo].[TempSerials]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempSerials_idx02] ON [dbo].[TempSerials]  ([CO], [Branch], [StockCode], [SerialNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempSerials_idx03] ON [dbo].[TempSerials]  ([SerialNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempSerials_idx04] ON [dbo].[TempSerials]  ([MacID], [TxTp]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempVouchers_idx01] ON [dbo].[TempVouchers]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempVouchers_idx02] ON [dbo].[TempVouchers]  ([VoucherNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempVouchers_idx03] ON [dbo].[TempVouchers]  ([MacID], [TxTp]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempBluPayments_idx01] ON [dbo].[TempBluPayments]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempBluPayments_idx02] ON [dbo].[TempBluPayments]  ([MacID], [TxTp]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGLGSplits_idx01] ON [dbo].[TempGLGSplits]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGLGSplits_idx02] ON [dbo].[TempGLGSplits]  ([CO], [GLAccount]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGLGSplits_idx03] ON [dbo].[TempGLGSplits]  ([MacID], [TxTp]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempUpliftHdr_idx01] ON [dbo].[TempUpliftHdr]  ([CO], [Branch], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempUpliftDet_idx01] ON [dbo].[TempUpliftDet]  ([CO], [Branch], [DocNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVHead_idx01] ON [dbo].[TempGRVHead]  ([CO], [Branch], [GRVNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVHChg_idx01] ON [dbo].[TempGRVHChg]  ([CO], [Branch], [GRVNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVHDisc_idx01] ON [dbo].[TempGRVHDisc]  ([CO], [Branch], [GRVNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVHDisc_idx02] ON [dbo].[TempGRVHDisc]  ([CO], [Branch], [DiscCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVHSupp_idx01] ON [dbo].[TempGRVHSupp]  ([CO], [Branch], [GRVNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVHSupp_idx02] ON [dbo].[TempGRVHSupp]  ([CO], [Branch], [SupplierCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVHTally_idx01] ON [dbo].[TempGRVHTally]  ([CO], [Branch], [GRVNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVHPOrd_idx01] ON [dbo].[TempGRVHPOrd]  ([CO], [Branch], [GRVNo], [OrderNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDetl_idx01] ON [dbo].[TempGRVDetl]  ([CO], [Branch], [GRVNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDPrice_idx01] ON [dbo].[TempGRVDPrice]  ([CO], [Branch], [GRVNo], [LineNo], [PriceCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDClm_idx01] ON [dbo].[TempGRVDClm]  ([CO], [Branch], [GRVNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDDisc_idx01] ON [dbo].[TempGRVDDisc]  ([CO], [Branch], [GRVNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDReb_idx01] ON [dbo].[TempGRVDReb]  ([CO], [Branch], [GRVNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDSer_idx01] ON [dbo].[TempGRVDSer]  ([CO], [Branch], [GRVNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDTally_idx01] ON [dbo].[TempGRVDTally]  ([CO], [Branch], [GRVNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDSizes_idx01] ON [dbo].[TempGRVDSizes]  ([CO], [Branch], [GRVNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDBoxes_idx01] ON [dbo].[TempGRVDBoxes]  ([CO], [Branch], [GRVNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempGRVDBinBox_idx01] ON [dbo].[TempGRVDBinBox]  ([CO], [Branch], [GRVNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPurOrdHdr_idx01] ON [dbo].[TempPurOrdHdr]  ([CO], [Branch], [OrderNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPurOrdHdrClaim_idx01] ON [dbo].[TempPurOrdHdrClaim]  ([CO], [Branch], [OrderNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPurOrdHdrDis_idx01] ON [dbo].[TempPurOrdHdrDis]  ([CO], [Branch], [OrderNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPurOrdDet_idx01] ON [dbo].[TempPurOrdDet]  ([CO], [Branch], [OrderNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPurOrdDetClaim_idx01] ON [dbo].[TempPurOrdDetClaim]  ([CO], [Branch], [OrderNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPurOrdDetDis_idx01] ON [dbo].[TempPurOrdDetDis]  ([CO], [Branch], [OrderNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPurOrdDetPrice_idx01] ON [dbo].[TempPurOrdDetPrice]  ([CO], [Branch], [OrderNo], [LineNo], [PriceCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPurOrdDetSizes_idx01] ON [dbo].[TempPurOrdDetSizes]  ([CO], [Branch], [OrderNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [ImportHeader_idx01] ON [dbo].[ImportHeader]  ([CO], [Branch], [TxTp], [DocNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [ImportHeader_idx02] ON [dbo].[ImportHeader]  ([ImportFile]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [ImportDetails_idx02] ON [dbo].[ImportDetails]  ([CO], [Branch], [TxTp], [DocNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPOHdr_idx01] ON [dbo].[TempPURXPOHdr]  ([CO], [Branch], [OrderNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPOHdr_idx02] ON [dbo].[TempPURXPOHdr]  ([CO], [Branch], [SupplierCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPOHdr_idx03] ON [dbo].[TempPURXPOHdr]  ([CO], [Branch], [OrderDate]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPOHdr_idx04] ON [dbo].[TempPURXPOHdr]  ([MacID]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPODet_idx01] ON [dbo].[TempPURXPODet]  ([CO], [Branch], [OrderNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPODet_idx02] ON [dbo].[TempPURXPODet]  ([CO], [Branch], [StockCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPODet_idx03] ON [dbo].[TempPURXPODet]  ([CO], [Branch], [OrderNo], [StockCode], [LinkCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPODet_idx04] ON [dbo].[TempPURXPODet]  ([CO], [Branch], [SupplierCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPODet_idx05] ON [dbo].[TempPURXPODet]  ([MacID]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPODetPrice_idx01] ON [dbo].[TempPURXPODetPrice]  ([CO], [Branch], [OrderNo], [LineNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPODetPrice_idx02] ON [dbo].[TempPURXPODetPrice]  ([CO], [Branch], [OrderNo], [LineNo], [StockCode], [LinkCode], [PriceCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [TempPURXPOHdrRule_idx01] ON [dbo].[TempPURXPOHdrRule]  ([CO], [Branch], [OrderNo], [RuleCode]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
CREATE NONCLUSTERED INDEX [POSVIPMembers_IDNo] ON [dbo].[POSVIPMembers]  ([IDNo]) WITH (  PAD_INDEX = OFF,  DROP_EXISTING = OFF,  STATISTICS_NORECOMPUTE = OFF,  SORT_IN_TEMPDB = OFF,  ONLINE = OFF,  ALLOW_ROW_LOCKS = ON,  ALLOW_PAGE_LOCKS = ON)  ON [PRIMARY]  ;

SET XACT_ABORT ON ;
SET NOCOUNT ON ;
IF EXISTS ( SELECT RECID FROM SYSTillControl WHERE PCName = 'TESTPC' ) UPDATE SYSTillControl SET [DBVersion] = '14.29.41',[LastUpgrade] = '2026/12/13' WHERE PCName = 'TESTPC' ELSE INSERT INTO SYSTillControl ([PCName], [DBVersion], [LastMaint], [LastUpgrade]) VALUES ('TESTPC', '14.29.41', '', '2026/12/13') ;
