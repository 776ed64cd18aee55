-- The project parameters every project starts with. The contract particulars start
-- empty; the overhead coefficient of the analysis tables starts at the usual 1.3 and
-- the lump-sum site equipment amounts at 0.
INSERT INTO Params (Name, Caption, Value) VALUES
  ('SaleFehrestBaha', 'سال فهرست بها', '95'),
  ('ZaribBalasari', 'ضریب بالاسری', '1.3'),
  ('TajhizMaghtu', 'مبلغ مقطوع تجهيز و برچيدن کارگاه (پيشنهادي)', '0'),
  ('TajhizMaghtuForBaravord', 'مبلغ مقطوع تجهيز و برچيدن کارگاه (برآورد)', '0'),
  ('Peymankar', 'پيمانکار', ''),
  ('Nazer', 'مهندس ناظر', ''),
  ('Karfarma', 'کارفرما', ''),
  ('Moshaver', 'مشاور', ''),
  ('Gharardad', 'عنوان قرارداد', ''),
  ('GharardadNo', 'شماره قرارداد', ''),
  ('GharardadDate', 'تاريخ قرارداد', ''),
  ('TarikhShoruBeKar', 'تاريخ شروع به کار', ''),
  ('ModateMondarajPeyman', 'مدت مندرج در پيمان', ''),
  ('ModateKolPeyman', 'مدت کل پيمان', '');
