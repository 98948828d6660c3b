-- The registration window and the member list, store family first; last, a member with texts beyond ASCII.

SELECT * FROM GSMVIPCategory
 ORDER BY Description 

SELECT * FROM GSMVIPStores 
 WHERE Status = 'A'
 ORDER BY CO, Branch 

SELECT * FROM POSVIPMembers
 WHERE RecID = '17'

SELECT * FROM POSVIPMemCats
 WHERE VIPNo = '1001'

SELECT VIPNo, Name  FROM POSVIPMembers WHERE CellNo = '0821234567'

SELECT VIPNo, Name  FROM POSVIPMembers WHERE IDNo = '8503070123085'

SELECT RecID FROM POSVIPMembers WHERE VIPCardNo = 'CARD''7'

SELECT RecID FROM POSVIPMembers WHERE VIPNo = '1001'

INSERT INTO POSVIPMembers ( [CO], [VIPNo], [SourceBranch], [VIPCardNo], [Name], [Title], [Address1], [Address2],  [Address3], [Address4], [PostCode], [CellNo], [Telephone], [EMail], [DateJoined],  [BirthDate], [IDNo], [Gender], [Status], [VIPCatCode], [VIPPackCode], [VIPGradeCode],  [DEBAccount], [DTODate], [DTOTime], [DTOUser], [DTOMacID], [VendorCardNo]    ) VALUES ( '01','1001','002','0821234567','Thandi O''Neil','Ms.','12 Long Street','Gardens','Cape Town','','8001','0821234567','021 444-1234','thandi@example.com','2026/12/13','1985/03/07','8503070123085','F','A','','','','','2026/12/13','10:15:00','CLERK','TILL-01','')

INSERT INTO POSVIPMemCats ( [CO], [VIPNo], [VIPCatCode], [DTODate], [DTOTime], [DTOUser], [DTOMacID]    ) VALUES ( '01','1001','VIP-A','2026/12/13','10:15:00','CLERK','TILL-01')

DELETE FROM POSVIPMemCats  WHERE VIPNo = '1001'

UPDATE POSVIPMembers SET [Name] = 'Thandi O''Neil',[Title] = 'Ms.',[Address1] = '12 Long Street',[Address2] = 'Gardens',[Address3] = 'Cape Town',[Address4] = '',[PostCode] = '8001',[CellNo] = '0821234567',[Telephone] = '021 444-1234',[EMail] = 'thandi@example.com',[BirthDate] = '1985/03/07',[IDNo] = '8503070123085',[Gender] = 'F',[DTODate]  = '2026/12/13',[DTOTime]  = '10:15:00',[DTOUser]  = 'CLERK',[DTOMacID] = 'TILL-01' WHERE [RecID] = '17'

IF @@ROWCOUNT = 0 THROW 50001, 'The row to update no longer exists: another program has deleted it. Nothing was saved.', 1

SELECT TOP(2000) RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers  ORDER BY [Name] 

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers WHERE CellNo LIKE 'O''Ne%' ORDER BY CellNo 

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers WHERE IDNo LIKE 'O''Ne%' ORDER BY IDNo 

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers WHERE VIPCardNo LIKE 'O''Ne%' ORDER BY VIPCardNo 

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers WHERE [Name] LIKE 'O''Ne%' ORDER BY [Name]

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers WHERE [Name] LIKE '[[]VIP] 5%_%' ORDER BY [Name]

SELECT TOP(100) RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers WHERE ([Name] IS NOT NULL OR RecID > '12') ORDER BY [Name], RecID

SELECT TOP(100) RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers WHERE COALESCE(VIPCardNo, '') LIKE '[[]O''Ne%' AND VIPCardNo >= '[O''Neil' AND (VIPCardNo > '[O''Neil' OR RecID > '0') AND RecID NOT IN ('3','12') ORDER BY VIPCardNo, RecID

SELECT * FROM GSMVIPMembers
 WHERE RecID = '17'

SELECT * FROM GSMVIPMemCats
 WHERE VIPNo = '1001'

SELECT VIPNo, Name  FROM GSMVIPMembers WHERE CellNo = '0821234567'

SELECT VIPNo, Name  FROM GSMVIPMembers WHERE IDNo = '8503070123085'

SELECT RecID FROM GSMVIPMembers WHERE VIPCardNo = 'CARD''7'

SELECT RecID FROM GSMVIPMembers WHERE VIPNo = '1001'

INSERT INTO GSMVIPMembers ( [CO], [VIPNo], [SourceBranch], [VIPCardNo], [Name], [Title], [Address1], [Address2],  [Address3], [Address4], [PostCode], [CellNo], [Telephone], [EMail], [DateJoined],  [BirthDate], [IDNo], [Gender], [Status], [VIPCatCode], [VIPPackCode], [VIPGradeCode],  [DEBAccount], [DTODate], [DTOTime], [DTOUser], [DTOMacID], [VendorCardNo]    ) VALUES ( '01','1001','002','0821234567','Thandi O''Neil','Ms.','12 Long Street','Gardens','Cape Town','','8001','0821234567','021 444-1234','thandi@example.com','2026/12/13','1985/03/07','8503070123085','F','A','','','','','2026/12/13','10:15:00','CLERK','TILL-01','')

INSERT INTO GSMVIPMemCats ( [CO], [VIPNo], [VIPCatCode], [DTODate], [DTOTime], [DTOUser], [DTOMacID]    ) VALUES ( '01','1001','VIP-A','2026/12/13','10:15:00','CLERK','TILL-01')

DELETE FROM GSMVIPMemCats  WHERE VIPNo = '1001'

UPDATE GSMVIPMembers SET [Name] = 'Thandi O''Neil',[Title] = 'Ms.',[Address1] = '12 Long Street',[Address2] = 'Gardens',[Address3] = 'Cape Town',[Address4] = '',[PostCode] = '8001',[CellNo] = '0821234567',[Telephone] = '021 444-1234',[EMail] = 'thandi@example.com',[BirthDate] = '1985/03/07',[IDNo] = '8503070123085',[Gender] = 'F',[DTODate]  = '2026/12/13',[DTOTime]  = '10:15:00',[DTOUser]  = 'CLERK',[DTOMacID] = 'TILL-01' WHERE [RecID] = '17'

IF @@ROWCOUNT = 0 THROW 50001, 'The row to update no longer exists: another program has deleted it. Nothing was saved.', 1

SELECT TOP(2000) RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM GSMVIPMembers  ORDER BY [Name] 

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM GSMVIPMembers WHERE CellNo LIKE 'O''Ne%' ORDER BY CellNo 

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM GSMVIPMembers WHERE IDNo LIKE 'O''Ne%' ORDER BY IDNo 

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM GSMVIPMembers WHERE VIPCardNo LIKE 'O''Ne%' ORDER BY VIPCardNo 

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM GSMVIPMembers WHERE [Name] LIKE 'O''Ne%' ORDER BY [Name]

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM GSMVIPMembers WHERE [Name] LIKE '[[]VIP] 5%_%' ORDER BY [Name]

SELECT TOP(100) RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM GSMVIPMembers WHERE ([Name] IS NOT NULL OR RecID > '12') ORDER BY [Name], RecID

SELECT TOP(100) RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM GSMVIPMembers WHERE COALESCE(VIPCardNo, '') LIKE '[[]O''Ne%' AND VIPCardNo >= '[O''Neil' AND (VIPCardNo > '[O''Neil' OR RecID > '0') AND RecID NOT IN ('3','12') ORDER BY VIPCardNo, RecID

INSERT INTO QRMMemberHistory ( [MemberTable], [VIPNo], [EntryKind], [FieldName], [OldValue], [NewValue], 
[UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], [Program], [Reason] )
 VALUES ( 'POSVIPMembers', '1001', 'Changed', 'Name', 'Thandi O''Neil', 'Thandi', 'CLERK', '01', '002', 'TILL-01', '2026/12/13', '10:15:02', 'QRM100', '' )

INSERT INTO QRMMemberHistory ( [MemberTable], [VIPNo], [EntryKind], [FieldName], [OldValue], [NewValue], 
[UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], [Program], [Reason] )
 VALUES ( 'POSVIPMembers', '1001', 'Anonymised', '', '', '', 'CLERK', '01', '002', 'TILL-01', '2026/12/13', '10:15:02', 'QRM100', 'Erasure request' )

SELECT [EntryKind], [FieldName], [OldValue], [NewValue], [UserCode], [CO], [Branch], [MacID], [ChangeDate], [ChangeTime], [Program], [Reason]
 FROM QRMMemberHistory
 WHERE [MemberTable] = 'POSVIPMembers' AND [VIPNo] = '1001'
 ORDER BY [ChangeDate] DESC, [ChangeTime] DESC, [RecID] DESC

UPDATE QRMMemberHistory SET [OldValue] = '', [NewValue] = ''
 WHERE [MemberTable] = 'POSVIPMembers' AND [VIPNo] = '1001' AND [FieldName] IN ( 'VIPCardNo', 'Name', 'Address1', 'Address2', 'Address3', 'Address4', 'PostCode', 'CellNo', 'Telephone', 'EMail', 'BirthDate', 'IDNo' )

DELETE FROM QRMMemberConsent WHERE [MemberTable] = 'POSVIPMembers' AND [VIPNo] = '1001'

INSERT INTO QRMMemberConsent ( [MemberTable], [VIPNo], [MarketingSMS], [MarketingEMail], [RecordedDate], [RecordedTime], [RecordedBy], [CO], [Branch], [MacID] )
 VALUES ( 'POSVIPMembers', '1001', 'Y', 'N', '2026/12/13', '10:15:02', 'CLERK', '01', '002', 'TILL-01' )

SELECT [MarketingSMS], [MarketingEMail], [RecordedDate], [RecordedTime], [RecordedBy], [CO], [Branch], [MacID]
 FROM QRMMemberConsent
 WHERE [MemberTable] = 'POSVIPMembers' AND [VIPNo] = '1001'

UPDATE POSVIPMembers SET [VIPCardNo] = 'ANON1001', [Name] = 'Anonymised member', [Address1] = '', [Address2] = '', [Address3] = '', [Address4] = '', [PostCode] = '', [CellNo] = '0000001001', [Telephone] = '', [EMail] = '', [BirthDate] = '', [IDNo] = 'ANON1001', [VendorCardNo] = '', [Area] = '', [Suburb] = '', [MemberPswd] = '', [DTODate] = '2026/12/13', [DTOTime] = '10:15:02', [DTOUser] = 'CLERK', [DTOMacID] = 'TILL-01'
 WHERE [VIPNo] = '1001'

UPDATE SysTxanOTP SET [CellNo] = '', [SMSMessage] = '', [TxTpKey] = CASE WHEN [TxTpKey] IN ( '0821234567', 'CARD''7' ) THEN '' ELSE [TxTpKey] END WHERE ( [CellNo] = '0821234567' AND ( [ReqDate] >= '2026/12/13' OR [ReqDate] IS NULL OR [ReqDate] = '' ) ) OR ( [CellNo] = 'O''1' )

INSERT INTO POSVIPMembers ( [CO], [VIPNo], [SourceBranch], [VIPCardNo], [Name], [Title], [Address1], [Address2],  [Address3], [Address4], [PostCode], [CellNo], [Telephone], [EMail], [DateJoined],  [BirthDate], [IDNo], [Gender], [Status], [VIPCatCode], [VIPPackCode], [VIPGradeCode],  [DEBAccount], [DTODate], [DTOTime], [DTOUser], [DTOMacID], [VendorCardNo]    ) VALUES ( '01','1002','002','0821234567',N'Zoë Ndlovu-Müller','Ms.',N'3 Rue de l’Église','Gardens',N'Łódź','','8001','0821234567','021 444-1234','thandi@example.com','2026/12/13','1985/03/07','8503070123085','F','A','','','','','2026/12/13','10:15:00','CLERK','TILL-01','')

UPDATE POSVIPMembers SET [Name] = N'Zoë Ndlovu-Müller',[Title] = 'Ms.',[Address1] = N'3 Rue de l’Église',[Address2] = 'Gardens',[Address3] = N'Łódź',[Address4] = '',[PostCode] = '8001',[CellNo] = '0821234567',[Telephone] = '021 444-1234',[EMail] = 'thandi@example.com',[BirthDate] = '1985/03/07',[IDNo] = '8503070123085',[Gender] = 'F',[DTODate]  = '2026/12/13',[DTOTime]  = '10:15:00',[DTOUser]  = 'CLERK',[DTOMacID] = 'TILL-01' WHERE [RecID] = '18'

SELECT RecID, Title, [Name], CellNo, VIPCardNo, VIPNo, IDNo  FROM POSVIPMembers WHERE [Name] LIKE N'Zoë%' ORDER BY [Name]

DELETE FROM QRMMemberKeys WHERE MemberTable = 'POSVIPMembers' AND VIPNo = '1001'

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'POSVIPMembers','1001','N','MULLER NDLOVU ZOE','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'POSVIPMembers','1001','N','MULLER ZOENDLOVU','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'POSVIPMembers','1001','N','NDLOVUMULLER ZOE','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'POSVIPMembers','1001','N','ZOENDLOVUMULLER','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'POSVIPMembers','1001','I','8001015009087','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'POSVIPMembers','1001','D','1980/01/01','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'POSVIPMembers','1001','R','7809005101008','1980/01/01')

SELECT TOP(20) RecID, VIPNo, [Name], CellNo, IDNo, SourceBranch, DateJoined, BirthDate, VIPCardNo FROM POSVIPMembers WITH (NOLOCK) WHERE CellNo = '0821234567'

SELECT TOP(20) POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.CellNo, POSVIPMembers.IDNo, POSVIPMembers.SourceBranch, POSVIPMembers.DateJoined, POSVIPMembers.BirthDate, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'I' AND QRMMemberKeys.KeyValue = '8001015009087'

SELECT TOP(20) RecID, VIPNo, [Name], CellNo, IDNo, SourceBranch, DateJoined, BirthDate, VIPCardNo FROM POSVIPMembers WITH (NOLOCK) WHERE VIPCardNo = 'CARD''777777'

SELECT TOP(20) POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.CellNo, POSVIPMembers.IDNo, POSVIPMembers.SourceBranch, POSVIPMembers.DateJoined, POSVIPMembers.BirthDate, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'N' AND QRMMemberKeys.KeyValue IN ('BOTHA ZOE','BOTHAZOE') AND QRMMemberKeys.BirthDate IN ('1980/01/01','')

SELECT TOP(200) POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.CellNo, POSVIPMembers.IDNo, POSVIPMembers.SourceBranch, POSVIPMembers.DateJoined, POSVIPMembers.BirthDate, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'D' AND QRMMemberKeys.KeyValue IN ('1980/01/01')

SELECT TOP(100) POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.CellNo, POSVIPMembers.IDNo, POSVIPMembers.SourceBranch, POSVIPMembers.DateJoined, POSVIPMembers.BirthDate, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'I' AND QRMMemberKeys.KeyValue LIKE '800101%'

SELECT TOP(100) POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.CellNo, POSVIPMembers.IDNo, POSVIPMembers.SourceBranch, POSVIPMembers.DateJoined, POSVIPMembers.BirthDate, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'R' AND QRMMemberKeys.KeyValue LIKE '7809005%'

SELECT TOP(20) POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.CellNo, POSVIPMembers.IDNo, POSVIPMembers.SourceBranch, POSVIPMembers.DateJoined, POSVIPMembers.BirthDate, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'N' AND QRMMemberKeys.KeyValue IN ('ONEILL')

SELECT VIPNo, KeyKind, KeyValue, BirthDate FROM QRMMemberKeys WHERE MemberTable = 'POSVIPMembers' AND VIPNo >= '1' AND VIPNo <= '1000' ORDER BY VIPNo, KeyKind, KeyValue

SELECT COUNT(*) AS Orphans FROM QRMMemberKeys WHERE MemberTable = 'POSVIPMembers' AND NOT EXISTS ( SELECT 1 FROM POSVIPMembers WHERE POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo )

DELETE FROM QRMMemberKeys WHERE MemberTable = 'POSVIPMembers' AND NOT EXISTS ( SELECT 1 FROM POSVIPMembers WHERE POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo )

SELECT COUNT(*) AS Members, SUM(CASE WHEN EXISTS ( SELECT 1 FROM QRMMemberKeys WITH (NOLOCK) WHERE MemberTable = 'POSVIPMembers' AND QRMMemberKeys.VIPNo = POSVIPMembers.VIPNo ) THEN 0 ELSE 1 END) AS WithoutKeys FROM POSVIPMembers WITH (NOLOCK)

SELECT QRMMemberKeys.KeyValue AS Block, POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.BirthDate, POSVIPMembers.IDNo, POSVIPMembers.CellNo, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'D' ORDER BY QRMMemberKeys.KeyValue

SELECT QRMMemberKeys.KeyValue AS Block, POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.BirthDate, POSVIPMembers.IDNo, POSVIPMembers.CellNo, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'N' ORDER BY QRMMemberKeys.KeyValue

SELECT QRMMemberKeys.KeyValue AS Block, POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.BirthDate, POSVIPMembers.IDNo, POSVIPMembers.CellNo, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'I' ORDER BY QRMMemberKeys.KeyValue

SELECT QRMMemberKeys.KeyValue AS Block, POSVIPMembers.RecID, POSVIPMembers.VIPNo, POSVIPMembers.[Name], POSVIPMembers.BirthDate, POSVIPMembers.IDNo, POSVIPMembers.CellNo, POSVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN POSVIPMembers WITH (NOLOCK) ON POSVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'POSVIPMembers' AND QRMMemberKeys.KeyKind = 'R' ORDER BY QRMMemberKeys.KeyValue

SELECT CellNo AS Block, RecID, VIPNo, [Name], BirthDate, IDNo, CellNo, VIPCardNo FROM POSVIPMembers WITH (NOLOCK) ORDER BY CellNo

SELECT VIPCardNo AS Block, RecID, VIPNo, [Name], BirthDate, IDNo, CellNo, VIPCardNo FROM POSVIPMembers WITH (NOLOCK) ORDER BY VIPCardNo

DELETE FROM QRMMemberKeys WHERE MemberTable = 'GSMVIPMembers' AND VIPNo = '1001'

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','MULLER NDLOVU ZOE','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','MULLER ZOENDLOVU','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','NDLOVUMULLER ZOE','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','ZOENDLOVUMULLER','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','I','8001015009087','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','D','1980/01/01','1980/01/01')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','R','7809005101008','1980/01/01')

SELECT TOP(20) RecID, VIPNo, [Name], CellNo, IDNo, SourceBranch, DateJoined, BirthDate, VIPCardNo FROM GSMVIPMembers WITH (NOLOCK) WHERE CellNo = '0821234567'

SELECT TOP(20) GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.CellNo, GSMVIPMembers.IDNo, GSMVIPMembers.SourceBranch, GSMVIPMembers.DateJoined, GSMVIPMembers.BirthDate, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'I' AND QRMMemberKeys.KeyValue = '8001015009087'

SELECT TOP(20) RecID, VIPNo, [Name], CellNo, IDNo, SourceBranch, DateJoined, BirthDate, VIPCardNo FROM GSMVIPMembers WITH (NOLOCK) WHERE VIPCardNo = 'CARD''777777'

SELECT TOP(20) GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.CellNo, GSMVIPMembers.IDNo, GSMVIPMembers.SourceBranch, GSMVIPMembers.DateJoined, GSMVIPMembers.BirthDate, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'N' AND QRMMemberKeys.KeyValue IN ('BOTHA ZOE','BOTHAZOE') AND QRMMemberKeys.BirthDate IN ('1980/01/01','')

SELECT TOP(200) GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.CellNo, GSMVIPMembers.IDNo, GSMVIPMembers.SourceBranch, GSMVIPMembers.DateJoined, GSMVIPMembers.BirthDate, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'D' AND QRMMemberKeys.KeyValue IN ('1980/01/01')

SELECT TOP(100) GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.CellNo, GSMVIPMembers.IDNo, GSMVIPMembers.SourceBranch, GSMVIPMembers.DateJoined, GSMVIPMembers.BirthDate, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'I' AND QRMMemberKeys.KeyValue LIKE '800101%'

SELECT TOP(100) GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.CellNo, GSMVIPMembers.IDNo, GSMVIPMembers.SourceBranch, GSMVIPMembers.DateJoined, GSMVIPMembers.BirthDate, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'R' AND QRMMemberKeys.KeyValue LIKE '7809005%'

SELECT TOP(20) GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.CellNo, GSMVIPMembers.IDNo, GSMVIPMembers.SourceBranch, GSMVIPMembers.DateJoined, GSMVIPMembers.BirthDate, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'N' AND QRMMemberKeys.KeyValue IN ('ONEILL')

SELECT VIPNo, KeyKind, KeyValue, BirthDate FROM QRMMemberKeys WHERE MemberTable = 'GSMVIPMembers' AND VIPNo >= '1' AND VIPNo <= '1000' ORDER BY VIPNo, KeyKind, KeyValue

SELECT COUNT(*) AS Orphans FROM QRMMemberKeys WHERE MemberTable = 'GSMVIPMembers' AND NOT EXISTS ( SELECT 1 FROM GSMVIPMembers WHERE GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo )

DELETE FROM QRMMemberKeys WHERE MemberTable = 'GSMVIPMembers' AND NOT EXISTS ( SELECT 1 FROM GSMVIPMembers WHERE GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo )

SELECT COUNT(*) AS Members, SUM(CASE WHEN EXISTS ( SELECT 1 FROM QRMMemberKeys WITH (NOLOCK) WHERE MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.VIPNo = GSMVIPMembers.VIPNo ) THEN 0 ELSE 1 END) AS WithoutKeys FROM GSMVIPMembers WITH (NOLOCK)

SELECT QRMMemberKeys.KeyValue AS Block, GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.BirthDate, GSMVIPMembers.IDNo, GSMVIPMembers.CellNo, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'D' ORDER BY QRMMemberKeys.KeyValue

SELECT QRMMemberKeys.KeyValue AS Block, GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.BirthDate, GSMVIPMembers.IDNo, GSMVIPMembers.CellNo, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'N' ORDER BY QRMMemberKeys.KeyValue

SELECT QRMMemberKeys.KeyValue AS Block, GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.BirthDate, GSMVIPMembers.IDNo, GSMVIPMembers.CellNo, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'I' ORDER BY QRMMemberKeys.KeyValue

SELECT QRMMemberKeys.KeyValue AS Block, GSMVIPMembers.RecID, GSMVIPMembers.VIPNo, GSMVIPMembers.[Name], GSMVIPMembers.BirthDate, GSMVIPMembers.IDNo, GSMVIPMembers.CellNo, GSMVIPMembers.VIPCardNo FROM QRMMemberKeys WITH (NOLOCK) JOIN GSMVIPMembers WITH (NOLOCK) ON GSMVIPMembers.VIPNo = QRMMemberKeys.VIPNo WHERE QRMMemberKeys.MemberTable = 'GSMVIPMembers' AND QRMMemberKeys.KeyKind = 'R' ORDER BY QRMMemberKeys.KeyValue

SELECT CellNo AS Block, RecID, VIPNo, [Name], BirthDate, IDNo, CellNo, VIPCardNo FROM GSMVIPMembers WITH (NOLOCK) ORDER BY CellNo

SELECT VIPCardNo AS Block, RecID, VIPNo, [Name], BirthDate, IDNo, CellNo, VIPCardNo FROM GSMVIPMembers WITH (NOLOCK) ORDER BY VIPCardNo

DROP INDEX [QRMMemberKeys_idx01] ON [dbo].[QRMMemberKeys]
