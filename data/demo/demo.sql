-- The demo project: a year-95 contract for a two-storey office building with three
-- disciplines, three places, three interim statements and their measurement rows. Built
-- on the project schema and parameters (../project); the rows come from the CSV files
-- beside this file (written by ../pricelist/tools/generate.py from the same item list
-- as the price-list databases).

CREATE TEMP TABLE s_disciplines (Code, Name, FaharesId);
CREATE TEMP TABLE s_chapters (ProjFaharesId, ChapterNo, ChapterName);
CREATE TEMP TABLE s_rizmetre ("Row", Item, PlaceId, SoratvaziyatID, Notify,
  noP, lengthP, widthP, heightP, WeightP, QuantityP,
  noN, lengthN, widthN, heightN, WeightN, QuantityN,
  noK, lengthK, widthK, heightK, WeightK, QuantityK);
.import --csv --skip 1 --schema temp disciplines.csv s_disciplines
.import --csv --skip 1 --schema temp chapters.csv s_chapters
.import --csv --skip 1 --schema temp rizmetre.csv s_rizmetre

BEGIN;

UPDATE Params SET Value = CASE Name
  WHEN 'SaleFehrestBaha' THEN '95'
  WHEN 'ZaribBalasari' THEN '1.3'
  WHEN 'TajhizMaghtu' THEN '850000000'
  WHEN 'TajhizMaghtuForBaravord' THEN '900000000'
  WHEN 'Peymankar' THEN 'شرکت ساختماني پايا سازه البرز'
  WHEN 'Nazer' THEN 'دفتر فني نظارت مقيم کارگاه'
  WHEN 'Karfarma' THEN 'اداره کل تجهيز و نوسازي فضاهاي اداري استان'
  WHEN 'Moshaver' THEN 'مهندسين مشاور آرمان طرح پارس'
  WHEN 'Gharardad' THEN 'احداث ساختمان اداري دو طبقه با محوطه سازي'
  WHEN 'GharardadNo' THEN '95/ع/1254'
  WHEN 'GharardadDate' THEN '1395/01/10'
  WHEN 'TarikhShoruBeKar' THEN '1395/01/15'
  WHEN 'ModateMondarajPeyman' THEN '12 ماه'
  WHEN 'ModateKolPeyman' THEN '14 ماه'
  ELSE Value END;

INSERT INTO Places (ID, PlaceName) VALUES
  (1, 'ساختمان اداري'),
  (2, 'ساختمان نگهباني'),
  (3, 'محوطه سازي و ديوار محوطه');

INSERT INTO Soratvaziyat (ID, SoratvaziyatNo, StartDate, EndDate, type) VALUES
  (1, 1, 950115, 950331, 'موقت'),
  (2, 2, 950401, 950631, 'موقت'),
  (3, 3, 950701, 950930, 'موقت');

INSERT INTO ProjFahares (Code, Name, FaharesId)
SELECT CAST(Code AS INTEGER), Name, CAST(FaharesId AS INTEGER) FROM s_disciplines ORDER BY CAST(Code AS INTEGER);

-- Contract coefficients: the bid ratio, the overhead, the regional coefficient, site
-- equipment and others; star items take the same except the bid ratio.
UPDATE ProjFahares SET
  ZaribPeyman = CASE Code WHEN 10 THEN 0.93 ELSE 0.95 END,
  ZaribBalaSari = 1.3,
  ZaribMantaghe = 1.05,
  ZaribTajhizKargah = CASE Code WHEN 10 THEN 1.04 ELSE 1 END,
  ZaribSayer = CASE Code WHEN 20 THEN 1.02 ELSE 1 END,
  ZaribPeymanS = 1,
  ZaribBalaSariS = 1.3,
  ZaribMantagheS = 1.05,
  ZaribTajhizKargahS = CASE Code WHEN 10 THEN 1.04 ELSE 1 END,
  ZaribSayerS = 1;

INSERT INTO ProjChapterCoefDefault (ProjFaharesId, ChapterNo, ChapterName, Coef)
SELECT CAST(ProjFaharesId AS INTEGER), CAST(ChapterNo AS INTEGER), ChapterName, 1
FROM s_chapters ORDER BY rowid;

INSERT INTO RizMetre ("Row", Item, PlaceId, SoratvaziyatID, Notify, Note, IsAutoGen, IsPayeKar, Zarib,
  noP, lengthP, widthP, heightP, WeightP, QuantityP,
  noN, lengthN, widthN, heightN, WeightN, QuantityN,
  noK, lengthK, widthK, heightK, WeightK, QuantityK,
  ZaribP, ZaribN, ZaribK, IsStar)
SELECT CAST("Row" AS INTEGER), CAST(Item AS INTEGER), CAST(PlaceId AS INTEGER), CAST(SoratvaziyatID AS INTEGER),
  Notify, NULL, 0, 0, 0,
  CAST(noP AS REAL), CAST(lengthP AS REAL), CAST(widthP AS REAL), CAST(heightP AS REAL), CAST(WeightP AS REAL),
  CAST(QuantityP AS REAL),
  CAST(noN AS REAL), CAST(lengthN AS REAL), CAST(widthN AS REAL), CAST(heightN AS REAL), CAST(WeightN AS REAL),
  CAST(QuantityN AS REAL),
  CAST(noK AS REAL), CAST(lengthK AS REAL), CAST(widthK AS REAL), CAST(heightK AS REAL), CAST(WeightK AS REAL),
  CAST(QuantityK AS REAL),
  1, 1, 1, 0
FROM s_rizmetre ORDER BY CAST("Row" AS INTEGER);

COMMIT;
