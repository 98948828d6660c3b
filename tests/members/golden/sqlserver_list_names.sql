-- The member list's folded names, store family first.

DELETE FROM QRMMemberNames WHERE MemberTable = 'POSVIPMembers' AND MemberRecID IN ( SELECT RecID FROM POSVIPMembers WHERE VIPNo = '1001' )

INSERT INTO QRMMemberNames ( [MemberTable], [MemberRecID], [SortName] ) SELECT 'POSVIPMembers', RecID, 'ZOE ONEIL' FROM POSVIPMembers WHERE VIPNo = '1001'

DELETE FROM QRMMemberNames WHERE MemberTable = 'POSVIPMembers' AND MemberRecID = '17'

INSERT INTO QRMMemberNames ( [MemberTable], [MemberRecID], [SortName] ) VALUES ( 'POSVIPMembers','17','ZOE ONEIL')

SELECT TOP(2000) M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN POSVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'POSVIPMembers' ORDER BY N.SortName, N.MemberRecID

SELECT M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN POSVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'POSVIPMembers' AND N.SortName LIKE 'ZOE ON%' ORDER BY N.SortName, N.MemberRecID

SELECT M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN POSVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'POSVIPMembers' AND N.SortName LIKE 'V%%%' ORDER BY N.SortName, N.MemberRecID

SELECT TOP(100) M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN POSVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'POSVIPMembers' AND N.SortName >= 'ZOE ONEIL' AND (N.SortName > 'ZOE ONEIL' OR N.MemberRecID > '17') ORDER BY N.SortName, N.MemberRecID

SELECT TOP(100) M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN POSVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'POSVIPMembers' AND COALESCE(N.SortName, '') LIKE 'ZOE ON%' AND N.SortName >= 'ZOE ONEIL' AND (N.SortName > 'ZOE ONEIL' OR N.MemberRecID > '17') ORDER BY N.SortName, N.MemberRecID

SELECT CheckedThrough FROM QRMMemberNameMarks WHERE MemberTable = 'POSVIPMembers'

IF EXISTS ( SELECT CheckedThrough FROM QRMMemberNameMarks WHERE MemberTable = 'POSVIPMembers' ) UPDATE QRMMemberNameMarks SET CheckedThrough = '17' WHERE MemberTable = 'POSVIPMembers' AND CheckedThrough < '17' ELSE INSERT INTO QRMMemberNameMarks ([MemberTable], [CheckedThrough]) VALUES ('POSVIPMembers','17')

SELECT MAX(RecID) AS LastRecID FROM POSVIPMembers

SELECT TOP(251) RecID, [Name] FROM POSVIPMembers WHERE RecID > '17' AND RecID <= '4711' AND NOT EXISTS ( SELECT 1 FROM QRMMemberNames WHERE MemberTable = 'POSVIPMembers' AND QRMMemberNames.MemberRecID = POSVIPMembers.RecID ) ORDER BY RecID

SELECT TOP(1000) RecID, [Name] FROM POSVIPMembers WITH (NOLOCK) WHERE RecID > '17' ORDER BY RecID

SELECT MemberRecID, SortName FROM QRMMemberNames WHERE MemberTable = 'POSVIPMembers' AND MemberRecID >= '18' AND MemberRecID <= '1017' ORDER BY MemberRecID

SELECT COUNT(*) AS Orphans FROM QRMMemberNames WHERE MemberTable = 'POSVIPMembers' AND NOT EXISTS ( SELECT 1 FROM POSVIPMembers WHERE POSVIPMembers.RecID = QRMMemberNames.MemberRecID )

DELETE FROM QRMMemberNames WHERE MemberTable = 'POSVIPMembers' AND NOT EXISTS ( SELECT 1 FROM POSVIPMembers WHERE POSVIPMembers.RecID = QRMMemberNames.MemberRecID )

DELETE FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND MemberRecID IN ( SELECT RecID FROM GSMVIPMembers WHERE VIPNo = '1001' )

INSERT INTO QRMMemberNames ( [MemberTable], [MemberRecID], [SortName] ) SELECT 'GSMVIPMembers', RecID, 'ZOE ONEIL' FROM GSMVIPMembers WHERE VIPNo = '1001'

DELETE FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND MemberRecID = '17'

INSERT INTO QRMMemberNames ( [MemberTable], [MemberRecID], [SortName] ) VALUES ( 'GSMVIPMembers','17','ZOE ONEIL')

SELECT TOP(2000) M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN GSMVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'GSMVIPMembers' ORDER BY N.SortName, N.MemberRecID

SELECT M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN GSMVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'GSMVIPMembers' AND N.SortName LIKE 'ZOE ON%' ORDER BY N.SortName, N.MemberRecID

SELECT M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN GSMVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'GSMVIPMembers' AND N.SortName LIKE 'V%%%' ORDER BY N.SortName, N.MemberRecID

SELECT TOP(100) M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN GSMVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'GSMVIPMembers' AND N.SortName >= 'ZOE ONEIL' AND (N.SortName > 'ZOE ONEIL' OR N.MemberRecID > '17') ORDER BY N.SortName, N.MemberRecID

SELECT TOP(100) M.RecID, M.Title, M.[Name], M.CellNo, M.VIPCardNo, M.VIPNo, M.IDNo, N.SortName, N.MemberRecID FROM QRMMemberNames N INNER JOIN GSMVIPMembers M ON M.RecID = N.MemberRecID WHERE N.MemberTable = 'GSMVIPMembers' AND COALESCE(N.SortName, '') LIKE 'ZOE ON%' AND N.SortName >= 'ZOE ONEIL' AND (N.SortName > 'ZOE ONEIL' OR N.MemberRecID > '17') ORDER BY N.SortName, N.MemberRecID

SELECT CheckedThrough FROM QRMMemberNameMarks WHERE MemberTable = 'GSMVIPMembers'

IF EXISTS ( SELECT CheckedThrough FROM QRMMemberNameMarks WHERE MemberTable = 'GSMVIPMembers' ) UPDATE QRMMemberNameMarks SET CheckedThrough = '17' WHERE MemberTable = 'GSMVIPMembers' AND CheckedThrough < '17' ELSE INSERT INTO QRMMemberNameMarks ([MemberTable], [CheckedThrough]) VALUES ('GSMVIPMembers','17')

SELECT MAX(RecID) AS LastRecID FROM GSMVIPMembers

SELECT TOP(251) RecID, [Name] FROM GSMVIPMembers WHERE RecID > '17' AND RecID <= '4711' AND NOT EXISTS ( SELECT 1 FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND QRMMemberNames.MemberRecID = GSMVIPMembers.RecID ) ORDER BY RecID

SELECT TOP(1000) RecID, [Name] FROM GSMVIPMembers WITH (NOLOCK) WHERE RecID > '17' ORDER BY RecID

SELECT MemberRecID, SortName FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND MemberRecID >= '18' AND MemberRecID <= '1017' ORDER BY MemberRecID

SELECT COUNT(*) AS Orphans FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND NOT EXISTS ( SELECT 1 FROM GSMVIPMembers WHERE GSMVIPMembers.RecID = QRMMemberNames.MemberRecID )

DELETE FROM QRMMemberNames WHERE MemberTable = 'GSMVIPMembers' AND NOT EXISTS ( SELECT 1 FROM GSMVIPMembers WHERE GSMVIPMembers.RecID = QRMMemberNames.MemberRecID )
