-- The log-in, the context, the loaders and the overrides.

-- registeredDatabase
SELECT * FROM vcSettings 
 WHERE Suite = 'ORVELLA'
 AND DBHost = 'db1,1433'
 AND DBDBase = 'Orv''ella'

-- userByCode
SELECT * FROM SysUser WITH (NOLOCK) 
 WHERE [UserCode] = ' DEMO '

-- userGroup
SELECT * FROM SysUserGroup WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [UserGroup] = 'ADMIN'

-- cashOfficeTill
SELECT * FROM POSCOFTillMst WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [Branch] = '001'
 AND [VisUser] = 'DEMO'

-- userCompany
SELECT * FROM SysUserComp WITH (NOLOCK)  WHERE [UserCode] = 'DEMO' AND [CO] = '01' AND [Branch] = '001'

-- companySettings
SELECT * FROM vcSettings WITH (NOLOCK) 
 WHERE [RecID] = '12'

-- fullTextInstalled
SELECT FULLTEXTSERVICEPROPERTY('IsFullTextInstalled') AS Installed

-- company
SELECT * FROM SysCompany WITH (NOLOCK) 
 WHERE [CO] = '01'

-- branch
SELECT * FROM SysBranch WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [Branch] = '001'

-- periodOfDate
SELECT * FROM SYSAP WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [FromDate] <= '2026/03/07'
 AND [ToDate] >= '2026/03/07'

-- openPeriod
UPDATE SYSAP SET [Apactive] = 'Y',[Apopen] = 'Y' WHERE CO = '01' AND AP = '202603'

-- sharedBranches
SELECT * FROM SysBRShare WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [Branch] = '001'

-- bank
SELECT * FROM GLGBankMaster WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [BankCode] = 'BNK01'

-- currency
SELECT * FROM SysCurrencyMst WITH (NOLOCK) 
 WHERE [CCYCode] = 'ZAR'

-- programs
SELECT * FROM vcMainMenu WITH (NOLOCK) 
ORDER BY [PgmName] 

-- birthdays
SELECT T0.[EmplNo], T0.[EmplName], T0.[BirthDate], T0.[IDNo], T0.[Telephone], T0.[CellPhone],  COUNT(T1.EmplNo) AS [SMSSent] FROM EMPMaster T0 WITH (NOLOCK) LEFT OUTER JOIN EMPTxans T1 ON T1.[CO] = T0.[CO] AND T1.[Branch] = T0.[Branch] AND T1.[EmplNo] = T0.[EmplNo] AND T1.[TranDate] = '2026/03/07' AND T1.[TxTp] = 'POSEMP' WHERE T0.[CO] = '01' AND T0.[Branch] = '001' AND SUBSTRING(T0.[BirthDate], 6, 5) = SUBSTRING('2026/03/07', 6, 5) GROUP BY T0.[EmplNo], T0.[EmplName], T0.[BirthDate], T0.[IDNo], T0.[Telephone], T0.[CellPhone] ORDER BY [EmplName]

-- birthdayRecord
INSERT INTO EMPTxans ( [CO], [Branch], [EmplNo], [TranDate], [TxTp], [Details], [Reference], [DrCr], [Amount] ) VALUES ( '01','001','E001','2026/03/07','POSEMP','0820000001','O''Brien','','0')

-- birthdayRecord.nonAscii
INSERT INTO EMPTxans ( [CO], [Branch], [EmplNo], [TranDate], [TxTp], [Details], [Reference], [DrCr], [Amount] ) VALUES ( '01','001','E002','2026/03/07','POSEMP','0820000002',N'Ngũgĩ O''Brien','','0')

-- parameterCatalogue
SELECT * FROM vcSysParmControl WITH (NOLOCK)
 WHERE [Suite] = 'ORVELLA'
 ORDER BY [ParmType], [ModCode], [ParmNo] 

-- parameters.CO
SELECT [ParamNo], [ParamName], [ParamValue] 
 FROM SYSParameter WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [Branch] = ''
 AND [ModCode] = ''
 AND [UserCode] = ''
 ORDER BY [ParamNo] 

-- parameters.Branch
SELECT [ParamNo], [ParamName], [ParamValue] 
 FROM SYSParameter WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [Branch] = '001'
 AND [ModCode] = ''
 AND [UserCode] = ''
 ORDER BY [ParamNo] 

-- parameters.Module
SELECT [ParamNo], [ParamName], [ParamValue] 
 FROM SYSParameter WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [Branch] = '001'
 AND [ModCode] = 'VIP'
 AND [UserCode] = ''
 ORDER BY [ParamNo] 

-- groupParameters
SELECT * FROM SYSGrpParam WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [UserGroup] = 'ADMIN'
 ORDER BY [ParamNo] 

-- taxRates
SELECT * FROM SysTax WITH (NOLOCK)
 ORDER BY [SeqNo] 

-- accessCatalogue
SELECT * FROM vcSysAccess WITH (NOLOCK) 
 WHERE [Suite] = 'ORVELLA'
 ORDER BY [ModCode], [AccessNo]

-- groupAccess
SELECT [AccessNo], [Options] 
 FROM SYSGrpAccess WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [UserGroup] = 'ADMIN'
 AND [ModCode] = 'VIP'
 ORDER BY [AccessNo] 

-- userAccess
SELECT [AccessNo], [Options] 
 FROM SYSUserAccess WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [Branch] = '001'
 AND [UserCode] = 'DEMO'
 AND [ModCode] = 'VIP'
 ORDER BY [AccessNo] 

-- reportLevels
SELECT * FROM SysRepAccessLevel WITH (NOLOCK) 
 ORDER BY [AccessLevel] 

-- groupReportAccess
SELECT * FROM SYSGrpRepAccess WITH (NOLOCK) 
 WHERE [UserGroup] = 'ADMIN'
 ORDER BY [AccessLevel] 

-- userReportAccess
SELECT * FROM SYSUserRepAccess WITH (NOLOCK) 
 WHERE [CO] = '01'
 AND [Branch] = '001'
 AND [UserCode] = 'DEMO'
 ORDER BY [AccessLevel] 

-- supervisorGroupLetter
SELECT * FROM SYSGrpAccess WITH (NOLOCK)
 WHERE [CO] = '01'
 AND [UserGroup] = 'SUPER'
 AND [ModCode] = 'VIP'
 AND [AccessNo] = '1'

-- supervisorUserLetter
SELECT * FROM SYSUserAccess WITH (NOLOCK)
 WHERE [CO] = '01'
 AND [Branch] = '001'
 AND [UserCode] = 'SUPER'
 AND [ModCode] = 'VIP'
 AND [AccessNo] = '1'

-- doubleSupervisor
SELECT UserCode, UserPswd, UserGroup, Status 
 FROM SysUser 
 WHERE UserCode = 'SUPER2'

-- doubleGroupLetter
SELECT [Options] FROM SYSGrpAccess WITH (NOLOCK)
 WHERE [CO] = '01'
 AND [UserGroup] = 'SUPER'
 AND [ModCode] = 'VIP'
 AND [AccessNo] = '12'

-- doubleUserLetter
SELECT [Options] FROM SYSUserAccess WITH (NOLOCK)
 WHERE [CO] = '01'
 AND [Branch] = '001'
 AND [UserCode] = 'SUPER2'
 AND [ModCode] = 'VIP'
 AND [AccessNo] = '12'
