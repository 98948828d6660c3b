registeredDatabase: SELECT * FROM vcSettings \r\n WHERE Suite = 'ORVELLA'\r\n AND DBHost = 'db1,1433'\r\n AND DBDBase = 'Orv''ella'|
userByCode: SELECT * FROM SysUser WITH (NOLOCK) \r\n WHERE [UserCode] = ' DEMO '|
userGroup: SELECT * FROM SysUserGroup WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [UserGroup] = 'ADMIN'|
cashOfficeTill: SELECT * FROM POSCOFTillMst WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [Branch] = '001'\r\n AND [VisUser] = 'DEMO'|
userCompany: SELECT * FROM SysUserComp WITH (NOLOCK)  WHERE [UserCode] = 'DEMO' AND [CO] = '01' AND [Branch] = '001'|
companySettings: SELECT * FROM vcSettings WITH (NOLOCK) \r\n WHERE [RecID] = '12'|
fullTextInstalled: SELECT FULLTEXTSERVICEPROPERTY('IsFullTextInstalled') AS Installed|
company: SELECT * FROM SysCompany WITH (NOLOCK) \r\n WHERE [CO] = '01'|
branch: SELECT * FROM SysBranch WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [Branch] = '001'|
periodOfDate: SELECT * FROM SYSAP WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [FromDate] <= '2026/03/07'\r\n AND [ToDate] >= '2026/03/07'|
openPeriod: UPDATE SYSAP SET [Apactive] = 'Y',[Apopen] = 'Y' WHERE CO = '01' AND AP = '202603'|
sharedBranches: SELECT * FROM SysBRShare WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [Branch] = '001'|
bank: SELECT * FROM GLGBankMaster WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [BankCode] = 'BNK01'|
currency: SELECT * FROM SysCurrencyMst WITH (NOLOCK) \r\n WHERE [CCYCode] = 'ZAR'|
programs: SELECT * FROM vcMainMenu WITH (NOLOCK) \r\nORDER BY [PgmName] |
birthdays: SELECT T0.[EmplNo], T0.[EmplName], T0.[BirthDate], T0.[IDNo], T0.[Telephone], T0.[CellPhone],  COUNT(T1.EmplNo) AS [SMSSent] FROM EMPMaster T0 WITH (NOLOCK) LEFT OUTER JOIN EMPTxans T1 ON T1.[CO] = T0.[CO] AND T1.[Branch] = T0.[Branch] AND T1.[EmplNo] = T0.[EmplNo] AND T1.[TranDate] = '2026/03/07' AND T1.[TxTp] = 'POSEMP' WHERE T0.[CO] = '01' AND T0.[Branch] = '001' AND SUBSTRING(T0.[BirthDate], 6, 5) = SUBSTRING('2026/03/07', 6, 5) GROUP BY T0.[EmplNo], T0.[EmplName], T0.[BirthDate], T0.[IDNo], T0.[Telephone], T0.[CellPhone] ORDER BY [EmplName]|
birthdayRecord: INSERT INTO EMPTxans ( [CO], [Branch], [EmplNo], [TranDate], [TxTp], [Details], [Reference], [DrCr], [Amount] ) VALUES ( '01','001','E001','2026/03/07','POSEMP','0820000001','O''Brien','','0')|
parameterCatalogue: SELECT * FROM vcSysParmControl WITH (NOLOCK)\r\n WHERE [Suite] = 'ORVELLA'\r\n ORDER BY [ParmType], [ModCode], [ParmNo] |
parameters.CO: SELECT [ParamNo], [ParamName], [ParamValue] \r\n FROM SYSParameter WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [Branch] = ''\r\n AND [ModCode] = ''\r\n AND [UserCode] = ''\r\n ORDER BY [ParamNo] |
parameters.Branch: SELECT [ParamNo], [ParamName], [ParamValue] \r\n FROM SYSParameter WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [Branch] = '001'\r\n AND [ModCode] = ''\r\n AND [UserCode] = ''\r\n ORDER BY [ParamNo] |
parameters.Module: SELECT [ParamNo], [ParamName], [ParamValue] \r\n FROM SYSParameter WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [Branch] = '001'\r\n AND [ModCode] = 'VIP'\r\n AND [UserCode] = ''\r\n ORDER BY [ParamNo] |
groupParameters: SELECT * FROM SYSGrpParam WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [UserGroup] = 'ADMIN'\r\n ORDER BY [ParamNo] |
taxRates: SELECT * FROM SysTax WITH (NOLOCK)\r\n ORDER BY [SeqNo] |
accessCatalogue: SELECT * FROM vcSysAccess WITH (NOLOCK) \r\n WHERE [Suite] = 'ORVELLA'\r\n ORDER BY [ModCode], [AccessNo]|
groupAccess: SELECT [AccessNo], [Options] \r\n FROM SYSGrpAccess WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [UserGroup] = 'ADMIN'\r\n AND [ModCode] = 'VIP'\r\n ORDER BY [AccessNo] |
userAccess: SELECT [AccessNo], [Options] \r\n FROM SYSUserAccess WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [Branch] = '001'\r\n AND [UserCode] = 'DEMO'\r\n AND [ModCode] = 'VIP'\r\n ORDER BY [AccessNo] |
reportLevels: SELECT * FROM SysRepAccessLevel WITH (NOLOCK) \r\n ORDER BY [AccessLevel] |
groupReportAccess: SELECT * FROM SYSGrpRepAccess WITH (NOLOCK) \r\n WHERE [UserGroup] = 'ADMIN'\r\n ORDER BY [AccessLevel] |
userReportAccess: SELECT * FROM SYSUserRepAccess WITH (NOLOCK) \r\n WHERE [CO] = '01'\r\n AND [Branch] = '001'\r\n AND [UserCode] = 'DEMO'\r\n ORDER BY [AccessLevel] |
supervisorGroupLetter: SELECT * FROM SYSGrpAccess WITH (NOLOCK)\r\n WHERE [CO] = '01'\r\n AND [UserGroup] = 'SUPER'\r\n AND [ModCode] = 'VIP'\r\n AND [AccessNo] = '1'|
supervisorUserLetter: SELECT * FROM SYSUserAccess WITH (NOLOCK)\r\n WHERE [CO] = '01'\r\n AND [Branch] = '001'\r\n AND [UserCode] = 'SUPER'\r\n AND [ModCode] = 'VIP'\r\n AND [AccessNo] = '1'|
doubleSupervisor: SELECT UserCode, UserPswd, UserGroup, Status \r\n FROM SysUser \r\n WHERE UserCode = 'SUPER2'|
doubleGroupLetter: SELECT [Options] FROM SYSGrpAccess WITH (NOLOCK)\r\n WHERE [CO] = '01'\r\n AND [UserGroup] = 'SUPER'\r\n AND [ModCode] = 'VIP'\r\n AND [AccessNo] = '12'|
doubleUserLetter: SELECT [Options] FROM SYSUserAccess WITH (NOLOCK)\r\n WHERE [CO] = '01'\r\n AND [Branch] = '001'\r\n AND [UserCode] = 'SUPER2'\r\n AND [ModCode] = 'VIP'\r\n AND [AccessNo] = '12'|
