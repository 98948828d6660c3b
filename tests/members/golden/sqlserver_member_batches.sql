-- A registration and an update at head office, each batch as sent.

-- registration of member 1001
SET XACT_ABORT ON ;
SET NOCOUNT ON ;
INSERT INTO GSMVIPMembers ( [CO], [VIPNo], [SourceBranch], [VIPCardNo], [Name], [Title], [Address1], [Address2],  [Address3], [Address4], [PostCode], [CellNo], [Telephone], [EMail], [DateJoined],  [BirthDate], [IDNo], [Gender], [Status], [VIPCatCode], [VIPPackCode], [VIPGradeCode],  [DEBAccount], [DTODate], [DTOTime], [DTOUser], [DTOMacID], [VendorCardNo]    ) VALUES ( '01','1001','001','0821234567','Thandi O''Neil','Ms.','12 Long Street','Gardens','Cape Town','','8001','0821234567','0214441234','thandi@example.com','2026/12/13','1985/03/07','8503070123085','F','A','','','','','2026/12/13','hh:nn:ss','CLERK','TILL-01','') ;
INSERT INTO GSMVIPMemCats ( [CO], [VIPNo], [VIPCatCode], [DTODate], [DTOTime], [DTOUser], [DTOMacID]    ) VALUES ( '01','1001','VIP-A','2026/12/13','hh:nn:ss','CLERK','TILL-01') ;
DELETE FROM QRMMemberKeys WHERE MemberTable = 'GSMVIPMembers' AND VIPNo = '1001' ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','ONEIL THANDI','1985/03/07') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','THANDIONEIL','1985/03/07') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','I','8503070123085','1985/03/07') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','D','1985/03/07','1985/03/07') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','R','5803210703058','1985/03/07') ;
DELETE FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND MemberRecID IN ( SELECT RecID FROM GSMVIPMembers WHERE VIPNo = '1001' ) ;
INSERT INTO QRMMemberNames ( [MemberTable], [MemberRecID], [SortName] ) SELECT 'GSMVIPMembers', RecID, 'THANDI ONEIL' FROM GSMVIPMembers WHERE VIPNo = '1001' ;
INSERT INTO QRMMemberHistory ( [MemberTable], [VIPNo], [EntryKind], [FieldName], [OldValue], [NewValue], 
[UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], [Program], [Reason] )
 VALUES ( 'GSMVIPMembers', '1001', 'Registered', '', '', '', 'CLERK', '01', '001', 'TILL-01', '2026/12/13', '10:15:02', 'QRM100', '' ) ;
INSERT INTO QRMMemberConsent ( [MemberTable], [VIPNo], [MarketingSMS], [MarketingEMail], [RecordedDate], [RecordedTime], [RecordedBy], [CO], [Branch], [MacID] )
 VALUES ( 'GSMVIPMembers', '1001', 'Y', 'N', '2026/12/13', '10:15:02', 'CLERK', '01', '001', 'TILL-01' ) ;
INSERT INTO SVRTrig ( [Status], [CO], [Branch], [TxTp], [StockCode], [LinkCode], [Description1], [PriceCode], [Account], [SubAccount], [DocNo], [Text1], [Text2], [Text3], [CreateDate], [CreateTime], [CreateUser], [CreateMacID], [ProcessDate], [ProcessTime], [ProcessUser], [ProcessMacID], [ReturnMsg], [SAPRetnCode], [SAPRetnMsg], [SAPKey], [APIRequest], [APIResponse] ) VALUES ( '0','01','002','VIPVMX','','','','','1001','','','','','','2026/12/13','hh:nn:ss','CLERK','TILL-01','','','','','','','','','','') ;
INSERT INTO SVRTrig ( [Status], [CO], [Branch], [TxTp], [StockCode], [LinkCode], [Description1], [PriceCode], [Account], [SubAccount], [DocNo], [Text1], [Text2], [Text3], [CreateDate], [CreateTime], [CreateUser], [CreateMacID], [ProcessDate], [ProcessTime], [ProcessUser], [ProcessMacID], [ReturnMsg], [SAPRetnCode], [SAPRetnMsg], [SAPKey], [APIRequest], [APIResponse] ) VALUES ( '0','01','003','VIPVMX','','','','','1001','','','','','','2026/12/13','hh:nn:ss','CLERK','TILL-01','','','','','','','','','','') ;

-- update of member 1001 (RecID 17)
SET XACT_ABORT ON ;
SET NOCOUNT ON ;
DELETE FROM GSMVIPMemCats  WHERE VIPNo = '1001' ;
UPDATE GSMVIPMembers SET [Name] = 'Thandi O''Neil-Botha',[Title] = 'Ms.',[Address1] = '14 Long Street',[Address2] = 'Gardens',[Address3] = 'Cape Town',[Address4] = '',[PostCode] = '8001',[CellNo] = '0821234567',[Telephone] = '0214441234',[EMail] = 'thandi@example.com',[BirthDate] = '1985/3/7',[IDNo] = '8503070123085',[Gender] = 'F',[DTODate]  = '2026/12/13',[DTOTime]  = 'hh:nn:ss',[DTOUser]  = 'CLERK',[DTOMacID] = 'TILL-01' WHERE [RecID] = '17' ;
IF @@ROWCOUNT = 0 THROW 50001, 'The row to update no longer exists: another program has deleted it. Nothing was saved.', 1 ;
INSERT INTO GSMVIPMemCats ( [CO], [VIPNo], [VIPCatCode], [DTODate], [DTOTime], [DTOUser], [DTOMacID]    ) VALUES ( '01','1001','VIP-B','2026/12/13','hh:nn:ss','CLERK','TILL-01') ;
DELETE FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND MemberRecID = '17' ;
INSERT INTO QRMMemberNames ( [MemberTable], [MemberRecID], [SortName] ) VALUES ( 'GSMVIPMembers','17','THANDI ONEIL BOTHA') ;
DELETE FROM QRMMemberKeys WHERE MemberTable = 'GSMVIPMembers' AND VIPNo = '1001' ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','BOTHA ONEIL THANDI','1985/3/7') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','BOTHA THANDIONEIL','1985/3/7') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','ONEILBOTHA THANDI','1985/3/7') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','THANDIONEILBOTHA','1985/3/7') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','I','8503070123085','1985/3/7') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','D','1985/3/7','1985/3/7') ;
INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','R','5803210703058','1985/3/7') ;
INSERT INTO QRMMemberHistory ( [MemberTable], [VIPNo], [EntryKind], [FieldName], [OldValue], [NewValue], 
[UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], [Program], [Reason] )
 VALUES ( 'GSMVIPMembers', '1001', 'Changed', 'Name', 'Thandi O''Neil', 'Thandi O''Neil-Botha', 'CLERK', '01', '001', 'TILL-01', '2026/12/13', '10:15:02', 'QRM100', '' ) ;
INSERT INTO QRMMemberHistory ( [MemberTable], [VIPNo], [EntryKind], [FieldName], [OldValue], [NewValue], 
[UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], [Program], [Reason] )
 VALUES ( 'GSMVIPMembers', '1001', 'Changed', 'Address1', '12 Long Street', '14 Long Street', 'CLERK', '01', '001', 'TILL-01', '2026/12/13', '10:15:02', 'QRM100', '' ) ;
INSERT INTO QRMMemberHistory ( [MemberTable], [VIPNo], [EntryKind], [FieldName], [OldValue], [NewValue], 
[UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], [Program], [Reason] )
 VALUES ( 'GSMVIPMembers', '1001', 'Category added', 'VIPCatCode', '', 'VIP-B', 'CLERK', '01', '001', 'TILL-01', '2026/12/13', '10:15:02', 'QRM100', '' ) ;
INSERT INTO QRMMemberHistory ( [MemberTable], [VIPNo], [EntryKind], [FieldName], [OldValue], [NewValue], 
[UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], [Program], [Reason] )
 VALUES ( 'GSMVIPMembers', '1001', 'Category removed', 'VIPCatCode', 'VIP-A', '', 'CLERK', '01', '001', 'TILL-01', '2026/12/13', '10:15:02', 'QRM100', '' ) ;
INSERT INTO QRMMemberHistory ( [MemberTable], [VIPNo], [EntryKind], [FieldName], [OldValue], [NewValue], 
[UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], [Program], [Reason] )
 VALUES ( 'GSMVIPMembers', '1001', 'Changed', 'MarketingEMail', 'N', 'Y', 'CLERK', '01', '001', 'TILL-01', '2026/12/13', '10:15:02', 'QRM100', '' ) ;
DELETE FROM QRMMemberConsent WHERE [MemberTable] = 'GSMVIPMembers' AND [VIPNo] = '1001' ;
INSERT INTO QRMMemberConsent ( [MemberTable], [VIPNo], [MarketingSMS], [MarketingEMail], [RecordedDate], [RecordedTime], [RecordedBy], [CO], [Branch], [MacID] )
 VALUES ( 'GSMVIPMembers', '1001', 'Y', 'Y', '2026/12/13', '10:15:02', 'CLERK', '01', '001', 'TILL-01' ) ;
INSERT INTO SVRTrig ( [Status], [CO], [Branch], [TxTp], [StockCode], [LinkCode], [Description1], [PriceCode], [Account], [SubAccount], [DocNo], [Text1], [Text2], [Text3], [CreateDate], [CreateTime], [CreateUser], [CreateMacID], [ProcessDate], [ProcessTime], [ProcessUser], [ProcessMacID], [ReturnMsg], [SAPRetnCode], [SAPRetnMsg], [SAPKey], [APIRequest], [APIResponse] ) VALUES ( '0','01','002','VIPVMX','','','','','1001','','','','','','2026/12/13','hh:nn:ss','CLERK','TILL-01','','','','','','','','','','') ;
INSERT INTO SVRTrig ( [Status], [CO], [Branch], [TxTp], [StockCode], [LinkCode], [Description1], [PriceCode], [Account], [SubAccount], [DocNo], [Text1], [Text2], [Text3], [CreateDate], [CreateTime], [CreateUser], [CreateMacID], [ProcessDate], [ProcessTime], [ProcessUser], [ProcessMacID], [ReturnMsg], [SAPRetnCode], [SAPRetnMsg], [SAPKey], [APIRequest], [APIResponse] ) VALUES ( '0','01','003','VIPVMX','','','','','1001','','','','','','2026/12/13','hh:nn:ss','CLERK','TILL-01','','','','','','','','','','') ;
