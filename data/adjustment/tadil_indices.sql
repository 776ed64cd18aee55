-- Quarterly indices 1390 to 1399 for chapters 1 to 20 of every discipline.
--
-- The values are made for this program, not copied from a published list. Each chapter
-- starts near 90 in the first quarter of 1390 (so that 1390 averages about 100) and
-- grows by a quarterly rate taken from the year's general rate, scaled per chapter
-- (materials-heavy chapters rise faster) and varied per quarter. The quarterly rate is
-- held between 1.3 % and 8.65 %, so any four consecutive quarters, and therefore the
-- same quarter of two consecutive years, rise between 5 % and 40 %.

INSERT INTO Fahares (ID, Name, Code) VALUES
  (1, 'ابنيه', 10),
  (2, 'تاسيسات مکانيکي', 20),
  (3, 'تاسيسات برقي', 30),
  (4, 'راه و باند', 40),
  (5, 'شبکه توزيع آب', 50);

-- The general yearly rise of construction prices.
CREATE TEMP TABLE YearRate (Year INTEGER PRIMARY KEY, Rate DOUBLE);
INSERT INTO YearRate VALUES
  (1390, 0.22), (1391, 0.33), (1392, 0.30), (1393, 0.14), (1394, 0.09),
  (1395, 0.08), (1396, 0.11), (1397, 0.35), (1398, 0.32), (1399, 0.38);

-- Every quarter in order, numbered from 0.
CREATE TEMP TABLE Quarter AS
WITH RECURSIVE q(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM q WHERE n < 39)
SELECT n, 1390 + n / 4 AS Year, 1 + n % 4 AS Semester FROM q;

CREATE TEMP TABLE Chapter AS
WITH RECURSIVE c(No) AS (SELECT 1 UNION ALL SELECT No + 1 FROM c WHERE No < 20)
SELECT No FROM c;

-- The rate of each discipline, chapter and quarter.
CREATE TEMP TABLE Step AS
SELECT Fahares.Code AS Code, Chapter.No AS Chapter, Quarter.n AS n,
       min(0.0865, max(0.013,
           YearRate.Rate / 4
           * (0.75 + ((Chapter.No * 7 + Fahares.Code / 10 * 3) % 10) * 0.05)
           * (0.85 + ((Quarter.Semester + Chapter.No + Fahares.Code / 10) % 4) * 0.1))) AS Rate
FROM Fahares CROSS JOIN Chapter CROSS JOIN Quarter
JOIN YearRate ON YearRate.Year = Quarter.Year;

CREATE TEMP TABLE Level AS
WITH RECURSIVE v(Code, Chapter, n, Value) AS (
  SELECT Fahares.Code, Chapter.No, 0,
         86.0 + ((Chapter.No * 5 + Fahares.Code / 10) % 9)
  FROM Fahares CROSS JOIN Chapter
  UNION ALL
  SELECT v.Code, v.Chapter, v.n + 1, v.Value * (1 + Step.Rate)
  FROM v JOIN Step ON Step.Code = v.Code AND Step.Chapter = v.Chapter AND Step.n = v.n + 1
)
SELECT * FROM v;

INSERT INTO SectionIndex (Peyvast, SectionCode, Year, Semester, Value, FaharesId, SalDoreId)
SELECT Fahares.ID, Level.Chapter, Quarter.Year, Quarter.Semester, round(Level.Value, 1),
       Level.Code, Quarter.Year * 10 + Quarter.Semester
FROM Level
JOIN Quarter ON Quarter.n = Level.n
JOIN Fahares ON Fahares.Code = Level.Code
ORDER BY Level.Code, Quarter.n, Level.Chapter;
