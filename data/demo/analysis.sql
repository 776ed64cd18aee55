-- The demo project's price analysis, complete: every measured item analysed with its
-- measured quantity, the 65-percent items marked, their resources taken from the year-95
-- published analysis at the contractor's prices, the item prices updated from them, and
-- the chapters and disciplines formed. The figures follow the program's own rules (amounts
-- rounded to whole rials), so running the steps again in the program leaves them as they
-- are. Runs after demo.sql on the same file.

CREATE TEMP TABLE s_items (MasterItem, FaharesId, ChapterNo, "Desc", UnitName, phi94, phi95, phi96, IsStarPriceItem);
CREATE TEMP TABLE s_res (Code, "Desc", Unit, Category, phi94, phi95, phi96);
CREATE TEMP TABLE s_units (ID, UnitName);
CREATE TEMP TABLE s_itemres (Item, ResCode, Qty, Coef);
CREATE TEMP TABLE s_chapters (ID, FaharesId, ChapterNo, ChapterName, CCode, ZaribPayeKar);
.import --csv --skip 1 --schema temp ../pricelist/items.csv s_items
.import --csv --skip 1 --schema temp ../pricelist/res.csv s_res
.import --csv --skip 1 --schema temp ../pricelist/units.csv s_units
.import --csv --skip 1 --schema temp ../pricelist/itemres.csv s_itemres
.import --csv --skip 1 --schema temp ../pricelist/chapters.csv s_chapters

BEGIN;

-- The contractor's quantity of a measurement row: its direct quantity, else the product
-- of its non-zero measures.
CREATE TEMP TABLE t_measured AS
SELECT Item,
       sum(CASE WHEN ifnull(QuantityP, 0) <> 0 THEN QuantityP
                WHEN ifnull(noP, 0) = 0 AND ifnull(lengthP, 0) = 0 AND ifnull(widthP, 0) = 0
                     AND ifnull(heightP, 0) = 0 AND ifnull(WeightP, 0) = 0 THEN 0
                ELSE (CASE WHEN ifnull(noP, 0) <> 0 THEN noP ELSE 1 END)
                   * (CASE WHEN ifnull(lengthP, 0) <> 0 THEN lengthP ELSE 1 END)
                   * (CASE WHEN ifnull(widthP, 0) <> 0 THEN widthP ELSE 1 END)
                   * (CASE WHEN ifnull(heightP, 0) <> 0 THEN heightP ELSE 1 END)
                   * (CASE WHEN ifnull(WeightP, 0) <> 0 THEN WeightP ELSE 1 END) END) AS Qty
FROM RizMetre GROUP BY Item;

-- Each analysed item with its list price, place in the list and discipline coefficients.
CREATE TEMP TABLE t_items AS
SELECT m.Item AS MasterItem, m.Qty AS Qty, CAST(i.phi95 AS INTEGER) AS phi,
       CAST(i.IsStarPriceItem AS INTEGER) AS IsStar, f.ID AS FaharesRow, f.Code AS Code,
       CAST(i.ChapterNo AS INTEGER) AS ChapterNo, c.ChapterName AS ChapterName,
       f.ZaribMantaghe * f.ZaribSayer AS Factor,
       CAST(i.phi95 AS INTEGER) * m.Qty * f.ZaribMantaghe * f.ZaribSayer AS Exact
FROM t_measured m
JOIN s_items i ON CAST(i.MasterItem AS INTEGER) = m.Item
JOIN ProjFahares f ON f.Code = CAST(i.FaharesId AS INTEGER)
LEFT JOIN s_chapters c ON CAST(c.FaharesId AS INTEGER) = f.Code AND CAST(c.ChapterNo AS INTEGER) = CAST(i.ChapterNo AS INTEGER);

-- Estimate amounts rounded to whole rials. The program rounds halves to the even
-- neighbour, but the amounts here that look like halves in this engine's arithmetic lie a
-- little above them in the program's (1.05 is a little more than 1.05 in binary), so they
-- go up, as round() takes them.
ALTER TABLE t_items ADD COLUMN Mablagh INTEGER;
UPDATE t_items SET Mablagh = CAST(round(Exact) AS INTEGER);

-- The 65-percent items: walking up from the smallest amount, every item from the one at
-- which the running sum reaches 35 percent of the total.
ALTER TABLE t_items ADD COLUMN IsIn65 INTEGER;
UPDATE t_items SET IsIn65 = (
  SELECT w.Running * 100 >= (SELECT sum(Mablagh) FROM t_items) * 35
  FROM (SELECT MasterItem, sum(Mablagh) OVER (ORDER BY Exact, FaharesRow, ChapterNo, MasterItem
                                              ROWS UNBOUNDED PRECEDING) AS Running FROM t_items) w
  WHERE w.MasterItem = t_items.MasterItem);

-- The project's resources: every resource the 65-percent items publish, at the
-- contractor's prices (labour dearer, machinery cheaper, materials a little dearer).
INSERT INTO ProjRes (PRCode, Category, ResDesc, phiP, UnitName)
SELECT CAST(r.Code AS INTEGER), CAST(r.Category AS INTEGER), r."Desc",
       CAST(round(CAST(r.phi95 AS INTEGER) * CASE CAST(r.Category AS INTEGER) WHEN 1 THEN 1.12 WHEN 2 THEN 0.96
                                                                            WHEN 3 THEN 1.04 ELSE 1 END) AS INTEGER),
       u.UnitName
FROM s_res r LEFT JOIN s_units u ON CAST(u.ID AS INTEGER) = CAST(r.Unit AS INTEGER)
WHERE CAST(r.Code AS INTEGER) IN (SELECT CAST(ir.ResCode AS INTEGER) FROM s_itemres ir
                                  JOIN t_items t ON t.MasterItem = CAST(ir.Item AS INTEGER) WHERE t.IsIn65)
ORDER BY CAST(r.Category AS INTEGER), CAST(r.Code AS INTEGER);

-- Their analyses, as "transfer all rows" takes them from the published analysis.
INSERT INTO ProjAnalyseDet (MasterItem, ResCode, QtyP, CoefP)
SELECT CAST(ir.Item AS INTEGER), CAST(ir.ResCode AS INTEGER), CAST(ir.Qty AS REAL), CAST(ir.Coef AS REAL)
FROM s_itemres ir
JOIN t_items t ON t.MasterItem = CAST(ir.Item AS INTEGER) AND t.IsIn65
JOIN s_res r ON CAST(r.Code AS INTEGER) = CAST(ir.ResCode AS INTEGER)
ORDER BY t.MasterItem, CAST(r.Category AS INTEGER), ir.rowid;

-- Item prices: the sum of the rounded resource amounts, or the estimate unit price for a
-- 65-percent item without resources.
CREATE TEMP TABLE t_amounts AS
SELECT d.MasterItem AS MasterItem, p.phiP * d.QtyP * d.CoefP AS Exact FROM ProjAnalyseDet d
JOIN ProjRes p ON p.PRCode = d.ResCode;
ALTER TABLE t_items ADD COLUMN phiP INTEGER;
UPDATE t_items SET phiP = CASE WHEN IsIn65 THEN ifnull((
    SELECT sum(CASE WHEN Exact - floor(Exact) = 0.5 THEN CAST(floor(Exact) AS INTEGER) + CAST(floor(Exact) AS INTEGER) % 2
                    ELSE CAST(round(Exact) AS INTEGER) END)
    FROM t_amounts a WHERE a.MasterItem = t_items.MasterItem), 0) ELSE 0 END;
UPDATE t_items SET phiP = CAST(round(1.0 * Mablagh / Qty) AS INTEGER) WHERE IsIn65 AND phiP <= 0 AND Qty <> 0;

INSERT INTO ProjAnayse (MasterItem, Qty, IsIn65, IsStar, phiP, Mablagh)
SELECT MasterItem, Qty, IsIn65, IsStar, phiP, Mablagh FROM t_items ORDER BY MasterItem;

-- The chapters: base and non-base estimates, the 65-percent estimate and the contractor's
-- amount for it.
ALTER TABLE t_items ADD COLUMN Offered INTEGER;
UPDATE t_items SET Offered = CAST(round(phiP * Qty * Factor) AS INTEGER);

INSERT INTO AnalChapters (FaharesId, ChapterNo, ChapterName, "Rows", AnalRows, Percent, BaravordPercent,
                          Paye, GPaye, Baravord65, Pishnahad65, MablaghPK)
SELECT Code, ChapterNo, ChapterName, count(*), sum(IsIn65), 0, 0,
       sum(CASE WHEN IsStar THEN 0 ELSE Mablagh END), sum(CASE WHEN IsStar THEN Mablagh ELSE 0 END),
       sum(CASE WHEN IsIn65 THEN Mablagh ELSE 0 END), sum(CASE WHEN IsIn65 THEN Offered ELSE 0 END), 0
FROM t_items GROUP BY FaharesRow, Code, ChapterNo, ChapterName ORDER BY FaharesRow, ChapterNo;

UPDATE ProjFahares SET MablaghBaravord = (SELECT sum(Mablagh) FROM t_items WHERE t_items.Code = ProjFahares.Code);
UPDATE AnalChapters SET
  BaravordPercent = (Paye + GPaye) * 100.0 / (SELECT MablaghBaravord FROM ProjFahares WHERE Code = AnalChapters.FaharesId),
  Percent = CASE WHEN Baravord65 <> 0 THEN round(1.0 * Pishnahad65 / Baravord65, 4) ELSE 0 END;

-- Each discipline's ratio: its chapters' ratios weighted by their share of its estimate.
UPDATE ProjFahares SET
  ZaribPeyman = ifnull((SELECT round(sum(Percent * BaravordPercent) / sum(BaravordPercent), 4) FROM AnalChapters
                        WHERE FaharesId = ProjFahares.Code AND Baravord65 <> 0), 0),
  ZaribTadilAnalyse = 1,
  Percent = MablaghBaravord * 100.0 / (SELECT sum(MablaghBaravord) FROM ProjFahares);

-- Chapters without 65-percent items take their discipline's ratio; amounts follow.
UPDATE AnalChapters SET Percent = (SELECT ZaribPeyman FROM ProjFahares WHERE Code = AnalChapters.FaharesId)
WHERE Percent = 0;
UPDATE AnalChapters SET MablaghPK = (
  SELECT CASE WHEN x - floor(x) = 0.5 THEN CAST(floor(x) AS INTEGER) + CAST(floor(x) AS INTEGER) % 2
              ELSE CAST(round(x) AS INTEGER) END FROM (SELECT (AnalChapters.Paye + AnalChapters.GPaye) * AnalChapters.Percent AS x));
UPDATE ProjFahares SET MablaghPK = (SELECT sum(MablaghPK) FROM AnalChapters WHERE FaharesId = ProjFahares.Code);

COMMIT;
