-- The merge tables' statements and an undo's restoring statements at head office, as SQL Server receives them.

INSERT INTO QRMMemberMerges ( [MemberTable], [MergedVIPNo], [KeptVIPNo], [MergedCardNo], [MergedCellNo], 
[UserCode], [CO], [Branch], [MacID], [MergeDate], [MergeTime], [Program], [Reason], [KeepUntil], [KeptValues] )
 SELECT 'GSMVIPMembers', '1002', '1001', 'CARD-0002', '0827770000', 'SUPER', '01', '001', 'TILL-01', '2026/12/13', '10:15:02', 'orvqrm-admin merge-members', 'registered twice', '2027/01/12', 'Y'
 WHERE NOT EXISTS ( SELECT 1 FROM QRMMemberMerges WHERE [MemberTable] = 'GSMVIPMembers' AND ( [MergedVIPNo] IN ( '1002', '1001' ) OR [KeptVIPNo] = '1002' ) )

IF @@ROWCOUNT = 0 THROW 50001, 'The row to update no longer exists: another program has deleted it. Nothing was saved.', 1

INSERT INTO QRMMemberMergeKept ( [MemberTable], [MergedVIPNo], [KeptVIPNo], [KeepUntil], [Snapshot] )
 VALUES ( 'GSMVIPMembers', '1002', '1001', '2027/01/12', N'{"kept":"Zoë"}' )

SELECT * FROM QRMMemberMerges
 WHERE [MemberTable] = 'GSMVIPMembers' AND [MergedVIPNo] = '1002'

SELECT * FROM QRMMemberMerges
 WHERE [MemberTable] = 'GSMVIPMembers' AND [KeptVIPNo] = '1001'
 ORDER BY [RecID]

SELECT * FROM QRMMemberMerges
 WHERE [MemberTable] = 'GSMVIPMembers' AND ( [MergedVIPNo] = '1001' OR [KeptVIPNo] = '1001' )
 ORDER BY [RecID]

SELECT * FROM QRMMemberMergeKept
 WHERE [MemberTable] = 'GSMVIPMembers' AND ( [MergedVIPNo] = '1001' OR [KeptVIPNo] = '1001' )
 ORDER BY [RecID]

SELECT [KeptVIPNo], [KeepUntil], [Snapshot] FROM QRMMemberMergeKept
 WHERE [MemberTable] = 'GSMVIPMembers' AND [MergedVIPNo] = '1002'

SELECT COUNT(*) AS [Entries] FROM QRMMemberHistory
 WHERE [MemberTable] = 'GSMVIPMembers' AND [VIPNo] IN ( '1002', '1001' )
 AND [RecID] > ( SELECT MAX([RecID]) FROM QRMMemberHistory WHERE [MemberTable] = 'GSMVIPMembers' AND [VIPNo] IN ( '1002', '1001' ) AND [EntryKind] = 'Merged' AND [OldValue] = '1002' )

DELETE FROM QRMMemberMerges WHERE [MemberTable] = 'GSMVIPMembers' AND [MergedVIPNo] = '1002' AND [KeptVIPNo] = '1001'

DELETE FROM QRMMemberMergeKept WHERE [MemberTable] = 'GSMVIPMembers' AND [MergedVIPNo] = '1002'

SELECT COUNT(*) AS [Expired] FROM QRMMemberMergeKept WHERE [KeepUntil] < '2026/12/13'

DELETE FROM QRMMemberMergeKept WHERE [MemberTable] = 'GSMVIPMembers' AND ( [MergedVIPNo] = '1002' OR [KeptVIPNo] = '1002' )

UPDATE QRMMemberMerges SET [MergedCardNo] = '', [MergedCellNo] = '', [KeptValues] = CASE WHEN [KeptValues] = 'Y' THEN 'E' ELSE [KeptValues] END
 WHERE [MemberTable] = 'GSMVIPMembers' AND ( [MergedVIPNo] = '1002' OR [KeptVIPNo] = '1002' )

UPDATE QRMMemberMerges SET [KeptValues] = 'X' WHERE [KeptValues] = 'Y' AND [KeepUntil] < '2026/12/13'

DELETE FROM QRMMemberMergeKept WHERE [KeepUntil] < '2026/12/13'

UPDATE GSMVIPMembers SET [Area] = NULL, [CellNo] = '0821000001', [DTODate] = '2026/12/13', [DTOMacID] = 'TILL-01', [DTOTime] = '10:15:02', [DTOUser] = 'SUPER', [Name] = N'Zoë O''Neil'
 WHERE [RecID] = '17'
 AND [VIPNo] = '1001'

IF @@ROWCOUNT = 0 THROW 50001, 'The row to update no longer exists: another program has deleted it. Nothing was saved.', 1

DELETE FROM GSMVIPMemCats  WHERE VIPNo = '1001'

INSERT INTO GSMVIPMemCats ( [CO], [VIPCatCode], [VIPNo] )
 VALUES ( '01', 'GOLD', '1001' )

DELETE FROM QRMMemberConsent WHERE [MemberTable] = 'GSMVIPMembers' AND [VIPNo] = '1001'

DELETE FROM QRMMemberKeys WHERE MemberTable = 'GSMVIPMembers' AND VIPNo = '1001'

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','ONEIL ZOE','')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1001','N','ZOEONEIL','')

DELETE FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND MemberRecID IN ( SELECT RecID FROM GSMVIPMembers WHERE VIPNo = '1001' )

INSERT INTO QRMMemberNames ( [MemberTable], [MemberRecID], [SortName] ) SELECT 'GSMVIPMembers', RecID, 'ZOE ONEIL' FROM GSMVIPMembers WHERE VIPNo = '1001'

UPDATE GSMVIPMembers SET [DTODate] = '2026/12/13', [DTOMacID] = 'TILL-01', [DTOTime] = '10:15:02', [DTOUser] = 'SUPER', [Name] = 'Anele Mokoena'
 WHERE [RecID] = '18'
 AND [VIPNo] = '1002'

IF @@ROWCOUNT = 0 THROW 50001, 'The row to update no longer exists: another program has deleted it. Nothing was saved.', 1

DELETE FROM GSMVIPMemCats  WHERE VIPNo = '1002'

DELETE FROM QRMMemberConsent WHERE [MemberTable] = 'GSMVIPMembers' AND [VIPNo] = '1002'

INSERT INTO QRMMemberConsent ( [MarketingEMail], [MarketingSMS], [MemberTable], [VIPNo] )
 VALUES ( 'N', 'Y', 'GSMVIPMembers', '1002' )

UPDATE QRMMemberHistory SET [OldValue] = 'Old', [NewValue] = 'New'
 WHERE [RecID] = '40'

UPDATE SysTxanOTP SET [CellNo] = '0827770000', [SMSMessage] = 'PIN 1234', [TxTpKey] = ''
 WHERE [RecID] = '9'

DELETE FROM QRMMemberKeys WHERE MemberTable = 'GSMVIPMembers' AND VIPNo = '1002'

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1002','N','ANELE MOKOENA','')

INSERT INTO QRMMemberKeys ( [MemberTable], [VIPNo], [KeyKind], [KeyValue], [BirthDate] ) VALUES ( 'GSMVIPMembers','1002','N','ANELEMOKOENA','')

DELETE FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND MemberRecID IN ( SELECT RecID FROM GSMVIPMembers WHERE VIPNo = '1002' )

INSERT INTO QRMMemberNames ( [MemberTable], [MemberRecID], [SortName] ) SELECT 'GSMVIPMembers', RecID, 'ANELE MOKOENA' FROM GSMVIPMembers WHERE VIPNo = '1002'
