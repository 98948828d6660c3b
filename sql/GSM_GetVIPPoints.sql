-- Reference body of the GSM family's points procedure, for test and demonstration servers.
-- The program relies only on its result: one row whose integer column TotalPoints is the
-- member's points balance, here the sum of [Points] over the member's rows in GSMVIPTxan
-- (0 when there are none).
IF OBJECT_ID(N'dbo.GSM_GetVIPPoints', N'P') IS NOT NULL
    DROP PROCEDURE dbo.GSM_GetVIPPoints;
GO

CREATE PROCEDURE dbo.GSM_GetVIPPoints
    @VIPNo int
AS
BEGIN
    SET NOCOUNT ON;
    SELECT CAST(ISNULL(SUM([Points]), 0) AS int) AS TotalPoints
      FROM GSMVIPTxan WITH (NOLOCK)
     WHERE [VIPNo] = @VIPNo;
END
GO
