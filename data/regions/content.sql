-- Provinces, cities and regional coefficients.
--
-- cities.csv gives each city a base coefficient (remote, hot or mountainous places
-- higher); each discipline shifts it a little (road works and water supply more
-- exposed to distance and climate, installations less), kept within 1.00 to 1.35.

INSERT INTO Fahares (ID, Name, Code) VALUES
  (1, 'ابنيه', 10),
  (2, 'تاسيسات مکانيکي', 20),
  (3, 'تاسيسات برقي', 30),
  (4, 'راه و باند', 40),
  (5, 'شبکه توزيع آب', 50);

INSERT INTO Ostanha (ProvinceName) VALUES
  ('آذربایجان شرقی'),
  ('آذربایجان غربی'),
  ('اردبیل'),
  ('اصفهان'),
  ('البرز'),
  ('ایلام'),
  ('بوشهر'),
  ('تهران'),
  ('چهارمحال و بختیاری'),
  ('خراسان جنوبی'),
  ('خراسان رضوی'),
  ('خراسان شمالی'),
  ('خوزستان'),
  ('زنجان'),
  ('سمنان'),
  ('سیستان و بلوچستان'),
  ('فارس'),
  ('قزوین'),
  ('قم'),
  ('کردستان'),
  ('کرمان'),
  ('کرمانشاه'),
  ('کهگیلویه و بویراحمد'),
  ('گلستان'),
  ('گیلان'),
  ('لرستان'),
  ('مازندران'),
  ('مرکزی'),
  ('هرمزگان'),
  ('همدان'),
  ('یزد');

CREATE TEMP TABLE CityRows (ProvinceName TEXT, City TEXT, BaseCoef TEXT);
.import --csv --skip 1 cities.csv CityRows

-- A province name in the CSV that is not in Ostanha leaves OstanId NULL and stops the build.
INSERT INTO Shahrha (OstanId, Name)
SELECT Ostanha.ID, CityRows.City
FROM CityRows LEFT JOIN Ostanha ON Ostanha.ProvinceName = CityRows.ProvinceName
ORDER BY CityRows.rowid;

CREATE TEMP TABLE DisciplineShift (Code INTEGER PRIMARY KEY, Shift DOUBLE);
INSERT INTO DisciplineShift VALUES (10, 0.00), (20, -0.02), (30, -0.02), (40, 0.03), (50, 0.02);

INSERT INTO ZaribManategh (CityId, Code, Coef)
SELECT Shahrha.ID, Fahares.Code,
       round(min(1.35, max(1.00, CAST(CityRows.BaseCoef AS REAL) + DisciplineShift.Shift)), 2)
FROM CityRows
JOIN Ostanha ON Ostanha.ProvinceName = CityRows.ProvinceName
JOIN Shahrha ON Shahrha.OstanId = Ostanha.ID AND Shahrha.Name = CityRows.City
CROSS JOIN Fahares
JOIN DisciplineShift ON DisciplineShift.Code = Fahares.Code
ORDER BY Shahrha.ID, Fahares.Code;
