-- Reference body of the suite's document numbering procedure, for test and demonstration
-- servers. The program relies only on its result: one row whose integer column NUMBER is the
-- next number of the counter (CO, Branch, ModCode, TxTp) in SYSNumbers, 0 when the counter
-- does not exist.
--
-- [Number] holds the last number given. The read and the increment are one UPDATE under an
-- update lock, so concurrent callers queue on the counter row and never share a number.
IF OBJECT_ID(N'dbo.ORVELLA_GENERATE_NUMBER', N'P') IS NOT NULL
    DROP PROCEDURE dbo.ORVELLA_GENERATE_NUMBER;
GO

CREATE PROCEDURE dbo.ORVELLA_GENERATE_NUMBER
    @CO nvarchar(10),
    @Branch nvarchar(10),
    @ModCode nvarchar(6),
    @TxTp nvarchar(12)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Number int = 0;

    UPDATE TOP (1) SYSNumbers WITH (UPDLOCK, ROWLOCK)
       SET @Number = [Number] = [Number] + 1
     WHERE [CO] = @CO
       AND [Branch] = @Branch
       AND [ModCode] = @ModCode
       AND [TxTp] = @TxTp;

    SELECT ISNULL(@Number, 0) AS NUMBER;
END
GO
