-- Fills a price-list database from the CSV files beside this file (written by
-- tools/generate.py). The year comes from the table BuildYear (yearNN.sql); item and
-- resource prices are taken from that year's column.

CREATE TEMP TABLE s_items (MasterItem, FaharesId, ChapterNo, "Desc", UnitName, phi94, phi95, phi96, IsStarPriceItem);
CREATE TEMP TABLE s_res (Code, "Desc", Unit, Category, phi94, phi95, phi96);
CREATE TEMP TABLE s_fahares (ID, Name, Code);
CREATE TEMP TABLE s_chapters (ID, FaharesId, ChapterNo, ChapterName, CCode, ZaribPayeKar);
CREATE TEMP TABLE s_units (ID, UnitName);
CREATE TEMP TABLE s_rescategory (id, name);
CREATE TEMP TABLE s_itemres (Item, ResCode, Qty, Coef);
CREATE TEMP TABLE s_hamlmaterials (MaterialCode, CatId, Name, Unit);
CREATE TEMP TABLE s_itemhaml (Item, MaterialCode, C1, C2, C3, C4, L1);
CREATE TEMP TABLE s_hamlformul (CatId, ITEM, UNITCOEF, IsMainMaterial, DisMin, DisMax);
CREATE TEMP TABLE s_rels (detSort, masterItemMain, masterItemDet);

.import --csv --skip 1 --schema temp items.csv s_items
.import --csv --skip 1 --schema temp res.csv s_res
.import --csv --skip 1 --schema temp fahares.csv s_fahares
.import --csv --skip 1 --schema temp chapters.csv s_chapters
.import --csv --skip 1 --schema temp units.csv s_units
.import --csv --skip 1 --schema temp rescategory.csv s_rescategory
.import --csv --skip 1 --schema temp itemres.csv s_itemres
.import --csv --skip 1 --schema temp hamlmaterials.csv s_hamlmaterials
.import --csv --skip 1 --schema temp itemhaml.csv s_itemhaml
.import --csv --skip 1 --schema temp hamlformul.csv s_hamlformul
.import --csv --skip 1 --schema temp rels.csv s_rels

BEGIN;

INSERT INTO Fahares (ID, Name, Code)
SELECT CAST(ID AS INTEGER), Name, CAST(Code AS INTEGER) FROM s_fahares ORDER BY CAST(ID AS INTEGER);

INSERT INTO Chapters (ID, FaharesId, ChapterNo, ChapterName, CCode, ZaribPayeKar)
SELECT CAST(ID AS INTEGER), CAST(FaharesId AS INTEGER), CAST(ChapterNo AS INTEGER), ChapterName,
       CAST(CCode AS INTEGER), CAST(ZaribPayeKar AS REAL)
FROM s_chapters ORDER BY CAST(ID AS INTEGER);

INSERT INTO PriceList (MasterItem, FaharesId, ChapterNo, "Desc", Summery, UnitName, phi,
                       IsStarNewItem, IsStarPriceItem, IsSolved)
SELECT CAST(MasterItem AS INTEGER), CAST(FaharesId AS INTEGER), CAST(ChapterNo AS INTEGER), "Desc", NULL, UnitName,
       CAST(CASE (SELECT Year FROM BuildYear) WHEN 94 THEN phi94 WHEN 95 THEN phi95 ELSE phi96 END AS INTEGER),
       0, CAST(IsStarPriceItem AS INTEGER), 0
FROM s_items ORDER BY CAST(MasterItem AS INTEGER);

INSERT INTO Units (ID, UnitName)
SELECT CAST(ID AS INTEGER), UnitName FROM s_units ORDER BY CAST(ID AS INTEGER);

INSERT INTO ResCategory (id, name)
SELECT CAST(id AS INTEGER), name FROM s_rescategory ORDER BY CAST(id AS INTEGER);

INSERT INTO Res (Code, "Desc", Unit, phi, Category)
SELECT CAST(Code AS INTEGER), "Desc", CAST(Unit AS INTEGER),
       CAST(CASE (SELECT Year FROM BuildYear) WHEN 94 THEN phi94 WHEN 95 THEN phi95 ELSE phi96 END AS INTEGER),
       CAST(Category AS INTEGER)
FROM s_res ORDER BY CAST(Code AS INTEGER);

INSERT INTO ItemRes (Item, ResCode, Qty, Coef, Percent)
SELECT CAST(Item AS INTEGER), CAST(ResCode AS INTEGER), CAST(Qty AS REAL), CAST(Coef AS REAL), 0
FROM s_itemres ORDER BY rowid;

-- Each resource's share of its item's analysed price, in percent, at this year's prices.
UPDATE ItemRes SET Percent = round(100.0 *
    (SELECT Res.phi FROM Res WHERE Res.Code = ItemRes.ResCode) * Qty * Coef /
    (SELECT sum(r.phi * i.Qty * i.Coef) FROM ItemRes i JOIN Res r ON r.Code = i.ResCode
     WHERE i.Item = ItemRes.Item), 2);

INSERT INTO HamlMaterials (MaterialCode, CatId, Name, Unit)
SELECT CAST(MaterialCode AS INTEGER), CatId, Name, Unit FROM s_hamlmaterials ORDER BY CAST(MaterialCode AS INTEGER);

INSERT INTO ItemHaml (Item, MaterialCode, C1, C2, C3, C4, L1)
SELECT CAST(Item AS INTEGER), CAST(MaterialCode AS INTEGER), C1, C2, C3, C4, L1 FROM s_itemhaml ORDER BY rowid;

INSERT INTO HamlFormul (CatId, ITEM, UNITCOEF, IsMainMaterial, DisMin, DisMax)
SELECT CAST(CatId AS INTEGER), CAST(ITEM AS INTEGER), CAST(UNITCOEF AS REAL), CAST(IsMainMaterial AS INTEGER),
       CAST(DisMin AS REAL), CAST(DisMax AS REAL)
FROM s_hamlformul ORDER BY rowid;

-- Related items carry the year and, for the related-items window, a short note on how
-- the related quantity follows the main one.
INSERT INTO RELS (year, detSort, masterItemMain, masterItemDet, adr_pric_or_quan, adr_fmul_tbdl,
                  adr_fmul_tbdl_dscr, adr_param, adr_param_dscr, adr_mola, Status)
SELECT (SELECT Year FROM BuildYear), detSort, CAST(masterItemMain AS INTEGER), CAST(masterItemDet AS INTEGER),
       2, '', 'مقدار به تناسب آيتم اصلي برآورد مي شود', '', '', '', 0
FROM s_rels ORDER BY rowid;

DROP TABLE BuildYear;
COMMIT;
VACUUM;
