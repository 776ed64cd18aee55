-- Three work-breakdown templates with their job trees and items.
--
-- Item codes follow discipline × 1,000,000 + chapter × 10,000 + number. Building works
-- use discipline 10 (ابنیه), chapters 1 to 10: 1 demolition, 2 earthwork by hand,
-- 3 earthwork by machine, 4 stone masonry, 5 formwork, 6 reinforcement, 7 cast-in-place
-- concrete, 8 brickwork, 9 plastering, 10 insulation. The road uses discipline 40
-- (راه و باند) chapters 1 to 5, the pipeline discipline 50 (آبرسانی) chapters 1 to 5.
--
-- Duration is in days; Percent is the share of a top-level job in its template.

INSERT INTO Project (ID, Name) VALUES
  (1, 'ساختمان مسکونی چهار طبقه با اسکلت بتنی'),
  (2, 'راه روستایی آسفالته'),
  (3, 'خط انتقال آب با لوله پلی‌اتیلن');

INSERT INTO Job (ID, ProjectId, Tartib, IndentNum, Name, Duration, Percent, Note) VALUES
  (1,  '1', 1,  1, 'آماده‌سازی زمین و عملیات خاکی', 30, 8,
       'از تحویل زمین تا آماده شدن بستر پی'),
  (2,  '1', 2,  2, 'تخریب ساختمان قدیمی و پاک‌سازی زمین', 10, NULL, NULL),
  (3,  '1', 3,  2, 'گودبرداری و پی‌کنی', 15, NULL, NULL),
  (4,  '1', 4,  3, 'گودبرداری با ماشین', 8, NULL, NULL),
  (5,  '1', 5,  3, 'پی‌کنی با دست', 5, NULL, NULL),
  (6,  '1', 6,  3, 'خاکریزی و کوبیدن', 4, NULL, NULL),
  (7,  '1', 7,  1, 'سازه بتنی', 120, 42,
       'پی، ستون‌ها و سقف‌های بتن‌آرمه؛ بتن با عیار ۳۵۰ کیلوگرم سیمان در مترمکعب'),
  (8,  '1', 8,  2, 'پی و فونداسیون', 25, NULL, NULL),
  (9,  '1', 9,  3, 'بتن مگر زیر پی', 2, NULL, NULL),
  (10, '1', 10, 3, 'قالب‌بندی پی', 6, NULL, NULL),
  (11, '1', 11, 3, 'آرماتوربندی پی', 8, NULL, NULL),
  (12, '1', 12, 3, 'بتن‌ریزی پی', 3, NULL, NULL),
  (13, '1', 13, 2, 'ستون‌ها و دیوارهای برشی', 40, NULL, NULL),
  (14, '1', 14, 3, 'قالب‌بندی ستون', 12, NULL, NULL),
  (15, '1', 15, 3, 'آرماتوربندی ستون', 12, NULL, NULL),
  (16, '1', 16, 3, 'بتن‌ریزی ستون', 8, NULL, NULL),
  (17, '1', 17, 2, 'تیرها و سقف‌ها', 55, NULL, NULL),
  (18, '1', 18, 3, 'قالب‌بندی تیر و دال', 20, NULL, NULL),
  (19, '1', 19, 3, 'آرماتوربندی تیر و دال', 20, NULL, NULL),
  (20, '1', 20, 3, 'بتن‌ریزی سقف', 8, NULL, NULL),
  (21, '1', 21, 1, 'سفت‌کاری', 45, 20, NULL),
  (22, '1', 22, 2, 'کرسی‌چینی با سنگ لاشه', 7, NULL, NULL),
  (23, '1', 23, 2, 'دیوارچینی با آجر', 30, NULL, NULL),
  (24, '1', 24, 2, 'عایق‌کاری رطوبتی پی و بام', 8, NULL, NULL),
  (25, '1', 25, 1, 'نازک‌کاری', 60, 30, NULL),
  (26, '1', 26, 2, 'اندود گچ و خاک و سفیدکاری', 25, NULL, NULL),
  (27, '1', 27, 2, 'اندود سیمانی حمام، آشپزخانه و دیوار زیرزمین', 12, NULL, NULL),
  (28, '1', 28, 2, 'نماسازی آجری', 20, NULL, NULL),

  (29, '2', 1,  1, 'عملیات مقدماتی', 15, 5,
       'پاک‌سازی حریم راه و برداشتن خاک نباتی'),
  (30, '2', 2,  2, 'پاک‌سازی و ریشه‌کنی مسیر', 15, NULL, NULL),
  (31, '2', 3,  1, 'عملیات خاکی', 60, 30, NULL),
  (32, '2', 4,  2, 'خاکبرداری و برش مسیر', 35, NULL, NULL),
  (33, '2', 5,  2, 'خاکریزی و تسطیح بستر', 30, NULL, NULL),
  (34, '2', 6,  1, 'روسازی', 45, 50, NULL),
  (35, '2', 7,  2, 'زیراساس و اساس شنی', 25, NULL, NULL),
  (36, '2', 8,  2, 'قیرپاشی و آسفالت', 20, NULL, NULL),
  (37, '2', 9,  1, 'ابنیه فنی', 40, 15,
       'آبروها و دیوارهای حائل در طول مسیر'),
  (38, '2', 10, 2, 'آبروهای بتنی', 25, NULL, NULL),
  (39, '2', 11, 2, 'دیوار حائل با سنگ لاشه', 20, NULL, NULL),

  (40, '3', 1,  1, 'عملیات خاکی خط لوله', 40, 35, NULL),
  (41, '3', 2,  2, 'حفر ترانشه', 30, NULL, NULL),
  (42, '3', 3,  2, 'بسترسازی با ماسه و خاکریزی روی لوله', 25, NULL, NULL),
  (43, '3', 4,  1, 'لوله‌گذاری', 45, 50,
       'لوله پلی‌اتیلن با اتصال جوش لب‌به‌لب'),
  (44, '3', 5,  2, 'تهیه و نصب لوله پلی‌اتیلن', 35, NULL, NULL),
  (45, '3', 6,  2, 'نصب اتصالات و شیرآلات', 15, NULL, NULL),
  (46, '3', 7,  2, 'آزمایش فشار و شست‌وشوی خط', 5, NULL, NULL),
  (47, '3', 8,  1, 'سازه‌های جانبی', 20, 15, NULL),
  (48, '3', 9,  2, 'حوضچه شیر با بتن مسلح', 12, NULL, NULL),
  (49, '3', 10, 2, 'تکیه‌گاه بتنی خم‌ها و سه‌راهی‌ها', 6, NULL, NULL);

-- The position of each job's node in its template's tree, counted from 0.
UPDATE Job SET NodeAddr =
  (SELECT count(*) FROM Job AS Before
   WHERE Before.ProjectId = Job.ProjectId AND Before.Tartib < Job.Tartib);

INSERT INTO JobItems (JobId, MasterItem, Note) VALUES
  ('2',  10010101, 'در صورت وجود ساختمان قدیمی'),
  ('2',  10010102, NULL),
  ('2',  10010103, NULL),
  ('4',  10030101, NULL),
  ('4',  10030102, NULL),
  ('4',  10030301, 'حمل تا فاصله ۱۰ کیلومتر'),
  ('5',  10020101, NULL),
  ('5',  10020102, NULL),
  ('6',  10030401, NULL),
  ('6',  10030501, NULL),
  ('9',  10070101, NULL),
  ('10', 10050101, NULL),
  ('10', 10050102, NULL),
  ('11', 10060101, NULL),
  ('11', 10060102, NULL),
  ('12', 10070103, NULL),
  ('12', 10070104, NULL),
  ('14', 10050103, NULL),
  ('14', 10050104, NULL),
  ('15', 10060103, NULL),
  ('15', 10060104, NULL),
  ('16', 10070201, NULL),
  ('18', 10050105, NULL),
  ('18', 10050106, NULL),
  ('19', 10060201, NULL),
  ('19', 10060301, NULL),
  ('20', 10070202, NULL),
  ('20', 10070301, 'با پمپ بتن'),
  ('22', 10040101, NULL),
  ('22', 10040102, NULL),
  ('23', 10080101, NULL),
  ('23', 10080102, NULL),
  ('23', 10080103, NULL),
  ('24', 10100101, NULL),
  ('24', 10100102, NULL),
  ('24', 10100103, NULL),
  ('26', 10090101, NULL),
  ('26', 10090102, NULL),
  ('27', 10090103, NULL),
  ('27', 10090104, NULL),
  ('28', 10080201, NULL),
  ('28', 10080301, NULL),

  ('30', 40010101, NULL),
  ('30', 40010201, NULL),
  ('32', 40020101, NULL),
  ('32', 40020102, NULL),
  ('33', 40030101, NULL),
  ('33', 40030102, NULL),
  ('35', 40040101, NULL),
  ('35', 40040102, NULL),
  ('36', 40050101, NULL),
  ('36', 40050102, NULL),
  ('38', 10050101, NULL),
  ('38', 10070103, NULL),
  ('39', 10040101, NULL),
  ('39', 10040103, NULL),

  ('41', 50010101, NULL),
  ('41', 50010102, NULL),
  ('42', 50020101, NULL),
  ('42', 50020102, NULL),
  ('44', 50030101, NULL),
  ('44', 50030102, NULL),
  ('45', 50040101, NULL),
  ('45', 50040102, NULL),
  ('46', 50050101, NULL),
  ('48', 10050102, NULL),
  ('48', 10060101, NULL),
  ('48', 10070103, NULL),
  ('49', 10070104, NULL);

-- The build stops here if a tree is malformed or an item hangs on a missing job.
CREATE TEMP TABLE BuildCheck (What TEXT, Failures INTEGER CHECK (Failures = 0));
INSERT INTO BuildCheck
SELECT 'job levels', count(*) FROM (
  SELECT IndentNum,
         lag(IndentNum, 1, 0) OVER (PARTITION BY ProjectId ORDER BY Tartib) AS Previous
  FROM Job)
WHERE IndentNum < 1 OR IndentNum > Previous + 1;
INSERT INTO BuildCheck
SELECT 'items of missing jobs', count(*) FROM JobItems
WHERE NOT EXISTS (SELECT 1 FROM Job WHERE Job.ID = JobItems.JobId);
