-- The start-up's services row and the main window's branch reads.

-- services row
SELECT * FROM vcServices
 WHERE Suite = 'ORVELLA'
 AND SvrName = 'QRMSVR'

-- branch list
SELECT CO, Branch, ShortName, Loyalty  FROM SYSBRANCH WHERE TradingBranch = 'Y' AND BranchCategory <> 'H' ORDER BY Branch

-- chosen branch
SELECT CO, Branch, BRName
 FROM SysBranch
 WHERE Branch = '00-2'''
 AND CO = '01'
