#!/usr/bin/env python3
"""Writes the CSV sources of the shipped price-list databases and of the demo project.

The content is sample data made for this program: five disciplines with their chapters,
items, resources, published analyses, transport materials and formulas, related items,
and the measurement rows of the demo project. Every number is derived deterministically
from the recipes below, so running the script again gives the same files.

    python3 data/pricelist/tools/generate.py

The CSV files are committed; the build only reads them (see ../content.sql).
"""

import csv
import hashlib
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PRICELIST_DIR = os.path.dirname(HERE)
DEMO_DIR = os.path.join(os.path.dirname(PRICELIST_DIR), "demo")
YEARS = (94, 95, 96)


def stored(text):
    """Texts are stored with the Arabic yeh and the Persian kaf, as the program's own are."""
    return text.replace("\u06CC", "\u064A").replace("\u0643", "\u06A9")


def unit_noise(key):
    """A fixed number in [0, 1) for a key: the deterministic 'randomness' of the data."""
    return int(hashlib.md5(key.encode("utf-8")).hexdigest()[:8], 16) / 2**32


def round_price(value):
    """Whole rials, rounded to 100 above 100,000 and to 10 above 1,000, as lists publish them."""
    if value >= 100000:
        return int(round(value / 100.0)) * 100
    if value >= 1000:
        return int(round(value / 10.0)) * 10
    return max(1, int(round(value)))


# ---------------------------------------------------------------------------------------
# Resources. Codes: labour 1xxx, machinery 2xxx, materials 3xxx, transport 4xxx.

CATEGORIES = [(1, "نیروی انسانی"), (2, "ماشین آلات و ابزار"), (3, "مصالح"), (4, "حمل")]
# Rise of resource prices per category: year -> category -> factor over the year before.
RESOURCE_RISE = {95: {1: 1.16, 2: 1.13, 3: 1.15, 4: 1.14}, 96: {1: 1.12, 2: 1.10, 3: 1.13, 4: 1.11}}

resources = {}      # code -> dict(Code, Desc, Unit, phi, Category)
res_by_key = {}     # short key or description -> code
next_code = {1: 1001, 2: 2001, 3: 3001, 4: 4001}


def resource(category, desc, unit, price, key=None, haul=None):
    """Registers a resource once (by key, else by description) and returns its code.
    haul = (material code, tonnes per unit of the resource) for materials whose transport is paid."""
    k = key or desc
    if k in res_by_key:
        return res_by_key[k]
    code = next_code[category]
    next_code[category] += 1
    resources[code] = dict(Code=code, Desc=desc, Unit=unit, phi=price, Category=category, haul=haul)
    res_by_key[k] = code
    return code


for key, desc, price in [
    ("kargar", "کارگر ساده", 52000), ("banna", "بنا", 85000), ("komakbanna", "کمک بنا", 62000),
    ("armatur", "آرماتوربند", 80000), ("ghaleb", "قالب بند", 80000), ("jush", "جوشکار", 95000),
    ("lulekesh", "لوله کش", 88000), ("komaklule", "کمک لوله کش", 60000), ("barghkar", "برقکار", 90000),
    ("komakbargh", "کمک برقکار", 60000), ("naghash", "نقاش", 80000), ("kashikar", "کاشی کار", 88000),
    ("gachkar", "گچ کار", 80000), ("sarkargar", "سرکارگر", 110000), ("ranande", "راننده", 75000),
    ("operator", "اپراتور ماشین آلات سنگین", 100000), ("nasab", "نصاب تاسیسات", 92000),
    ("ayegh", "عایق کار", 78000), ("sangkar", "سنگ کار", 90000), ("teknisyan", "تکنسین", 105000),
    ("ahangar", "آهنگر", 85000), ("kabelkesh", "کابل کش", 70000), ("naghshebardar", "نقشه بردار", 120000),
]:
    resource(1, desc, "نفر-ساعت", price, key)

for key, desc, price in [
    ("bil", "بیل مکانیکی زنجیری", 1400000), ("loder", "لودر چرخ لاستیکی", 1100000),
    ("bolduzer", "بلدوزر", 1600000), ("grider", "گریدر", 1300000), ("ghaltak", "غلتک ویبره", 900000),
    ("kompresi", "کامیون کمپرسی", 600000), ("tanker", "تانکر آب", 450000), ("betonir", "بتونیر", 120000),
    ("vibrator", "ویبراتور بتن", 60000), ("jarsaghil", "جرثقیل", 1500000), ("jush_m", "ماشین جوش", 90000),
    ("kompresor", "کمپرسور هوا با چکش", 350000), ("finisher", "فینیشر آسفالت", 2500000),
    ("ghaltak_l", "غلتک چرخ لاستیکی", 1000000), ("ghirpash", "قیرپاش", 700000),
    ("boresh", "دستگاه برش بتن و آسفالت", 150000), ("pomp_beton", "پمپ بتن", 1800000),
    ("abzar", "ابزار برقی دستی", 25000), ("khatkeshi", "دستگاه خط کشی", 500000),
    ("jush_pe", "دستگاه جوش لب به لب لوله پلی اتیلن", 200000), ("balabar", "بالابر", 250000),
    ("kamiunet", "کامیونت", 350000), ("bekho", "بیل بکهو", 800000), ("kamiun", "کامیون حمل", 650000),
    ("pomp_test", "پمپ آزمایش فشار", 120000), ("ghaltak_dasti", "غلتک دستی", 200000),
]:
    resource(2, desc, "ساعت", price, key)

# Transported materials: code, name, transport category, whether it is a main material.
# The name "سيمان" is matched letter for letter by the transport rows, so it is written
# with the Arabic yeh here (as is every stored text).
HAUL_MATERIALS = [
    (1, "سيمان", 1, 1), (2, "آهن آلات", 1, 1), (3, "گچ و آهک", 1, 0), (4, "آجر", 2, 0),
    (5, "بلوک سیمانی", 2, 0), (6, "کاشی و سرامیک", 2, 0), (7, "شن و ماسه", 3, 0),
    (8, "مصالح سنگی زیراساس و اساس", 3, 0), (9, "قیر", 4, 1), (10, "لوله و اتصالات", 5, 0),
    (11, "سنگ", 3, 0),
]
HAUL_CATEGORY_NAMES = {
    1: "سیمان، آهن آلات، گچ و آهک", 2: "آجر، بلوک، کاشی و سرامیک", 3: "شن، ماسه، سنگ و مصالح سنگی",
    4: "قیر و مواد قیری", 5: "لوله، اتصالات و قطعات پیش ساخته",
}
# The published analyses carry the transport of materials up to 30 km as a resource.
HAUL_RESOURCE = {}
for cat, price in [(1, 120000), (2, 130000), (3, 60000), (4, 150000), (5, 160000)]:
    HAUL_RESOURCE[cat] = resource(4, "حمل " + HAUL_CATEGORY_NAMES[cat] + " تا فاصله 30 کیلومتر", "تن", price,
                                  "haul%d" % cat)
HAUL_OF = {code: cat for code, _, cat, _ in HAUL_MATERIALS}


def mat(desc, unit, price, haul=None):
    return resource(3, desc, unit, price, haul=haul)


CEMENT = mat("سیمان پرتلند نوع 2", "تن", 1900000, (1, 1.0))
SAND = mat("ماسه شسته", "متر مکعب", 280000, (7, 1.6))
GRAVEL = mat("شن شسته", "متر مکعب", 260000, (7, 1.55))
WATER = mat("آب", "متر مکعب", 15000)
LIME = mat("آهک شکفته", "تن", 1200000, (3, 1.0))
GYPSUM = mat("گچ ساختمانی", "تن", 1300000, (3, 1.0))
SOIL = mat("خاک رس سرند شده", "متر مکعب", 90000)
BRICK = mat("آجر فشاری", "هزار قالب", 2500000, (4, 2.4))
MBRICK = mat("آجر ماشینی سوراخدار", "هزار قالب", 3300000, (4, 2.0))
WIRE = mat("سیم آرماتوربندی", "کیلوگرم", 35000, (2, 0.001))
NAIL = mat("میخ", "کیلوگرم", 40000)
TIMBER = mat("تخته قالب بندی", "متر مکعب", 9000000)
ELECTRODE = mat("الکترود", "کیلوگرم", 65000)
PROFILE = mat("تیرآهن و پروفیل فولادی", "کیلوگرم", 19000, (2, 0.001))
PLATE = mat("ورق فولادی سیاه", "کیلوگرم", 21000, (2, 0.001))
BITUMEN = mat("قیر 60/70", "کیلوگرم", 14000, (9, 0.001))
PUTTY = mat("بتونه", "کیلوگرم", 25000)
ANTIRUST = mat("رنگ ضد زنگ", "کیلوگرم", 90000)
GALV = mat("ورق گالوانیزه", "کیلوگرم", 26000, (2, 0.001))
PVCTAPE = mat("نوار چسب و بست", "عدد", 8000)

# Rebar by diameter: plain and deformed.
REBAR = {}
for d in (6, 8, 10, 12):
    REBAR[("s", d)] = mat("میلگرد ساده به قطر %d میلیمتر" % d, "کیلوگرم", 17500 + (12 - d) * 150, (2, 0.001))
for d in (10, 12, 14, 16, 18, 20, 22, 25, 28, 32):
    REBAR[("a", d)] = mat("میلگرد آجدار به قطر %d میلیمتر" % d, "کیلوگرم", 17000 + max(0, 16 - d) * 120, (2, 0.001))


# ---------------------------------------------------------------------------------------
# Disciplines, chapters and items.

disciplines = []    # dict(ID, Name, Code)
chapters = []       # dict(ID, FaharesId, ChapterNo, ChapterName, CCode, ZaribPayeKar, rise)
items = []          # dict(MasterItem, FaharesId, ChapterNo, Desc, UnitName, recipe, published, star)
item_by_code = {}


def discipline(did, code, name):
    disciplines.append(dict(ID=did, Name=name, Code=code))


class Chapter:
    def __init__(self, code, no, name, zpk):
        assert len(name) <= 50, name
        self.code, self.no = code, no
        rise95 = 1.12 + 0.06 * unit_noise("rise95-%d-%d" % (code, no))
        rise96 = 1.10 + 0.05 * unit_noise("rise96-%d-%d" % (code, no))
        chapters.append(dict(ID=len(chapters) + 1, FaharesId=code, ChapterNo=no, ChapterName=name,
                             CCode=code * 100 + no, ZaribPayeKar=zpk, rise={95: rise95, 96: rise96}))

    def item(self, number, desc, unit, recipe, published=None):
        code = self.code * 1000000 + self.no * 10000 + number
        assert code not in item_by_code, code
        if published is None:    # most items come with a published analysis
            published = unit_noise("pub-%d" % code) >= 0.08
        it = dict(MasterItem=code, FaharesId=self.code, ChapterNo=self.no, Desc=desc, UnitName=unit,
                  recipe=with_haul(recipe), published=published, star=False)
        items.append(it)
        item_by_code[code] = it
        return code

    def star(self, number, desc, unit):
        """An item published without a price, priced by agreement per contract."""
        code = self.code * 1000000 + self.no * 10000 + number
        it = dict(MasterItem=code, FaharesId=self.code, ChapterNo=self.no, Desc=desc, UnitName=unit,
                  recipe=[], published=False, star=True)
        items.append(it)
        item_by_code[code] = it
        return code


def res_code(ref):
    return ref if isinstance(ref, int) else res_by_key[ref]


def with_haul(recipe):
    """Normalises a recipe to (code, qty, coef) rows and adds the transport up to 30 km
    of the hauled materials it consumes."""
    rows = []
    tonnes = {}
    for entry in recipe:
        ref, qty = entry[0], entry[1]
        coef = entry[2] if len(entry) > 2 else 1.0
        code = res_code(ref)
        rows.append((code, qty, coef))
        haul = resources[code]["haul"]
        if haul:
            cat = HAUL_OF[haul[0]]
            tonnes[cat] = tonnes.get(cat, 0.0) + qty * coef * haul[1]
    for cat in sorted(tonnes):
        rows.append((HAUL_RESOURCE[cat], round(tonnes[cat], 5), 1.0))
    return rows


def analysed_price(recipe, year=94):
    return sum(res_price(code, year) * qty * coef for code, qty, coef in recipe)


_res_prices = {}


def res_price(code, year):
    key = (code, year)
    if key not in _res_prices:
        r = resources[code]
        if year == 94:
            p = r["phi"]
        else:
            jitter = 1 + 0.02 * (unit_noise("res-%d-%d" % (code, year)) - 0.5)
            p = round_price(res_price(code, year - 1) * RESOURCE_RISE[year][r["Category"]] * jitter)
            p = max(p, res_price(code, year - 1) + 1)
        _res_prices[key] = p
    return _res_prices[key]


INCH = {"1/2": 0.5, "3/4": 0.75, "1": 1, "1 1/4": 1.25, "1 1/2": 1.5, "2": 2, "2 1/2": 2.5, "3": 3,
        "4": 4, "5": 5, "6": 6, "8": 8, "10": 10, "12": 12}


def concrete(cement_kg):
    """One cubic metre of site-mixed concrete."""
    return [(CEMENT, cement_kg / 1000.0), (SAND, 0.45), (GRAVEL, 0.8), (WATER, 0.18), ("kargar", 3.0),
            ("banna", 0.6), ("betonir", 0.3), ("vibrator", 0.25)]


def mortar(cement_t, sand_m3):
    return [(CEMENT, cement_t), (SAND, sand_m3), (WATER, sand_m3 * 0.3)]


# 10 Buildings ---------------------------------------------------------------------------
discipline(1, 10, "ابنیه")

c = Chapter(10, 1, "عملیات تخریب", 1.0)
for n, (what, hours) in enumerate([("آجری", 5.0), ("بلوک سیمانی", 4.2), ("سنگی", 6.5)], 101):
    c.item(n, "تخریب کارهای بنایی %s با ملات ماسه سیمان و برچیدن مصالح حاصل و انباشتن آنها" % what,
           "متر مکعب", [("kargar", hours), ("sarkargar", 0.3)])
c.item(201, "تخریب بتن غیر مسلح با کمپرسور و انباشتن مصالح حاصل", "متر مکعب",
       [("kargar", 4.0), ("kompresor", 1.2), ("sarkargar", 0.2)])
c.item(202, "تخریب بتن مسلح با کمپرسور، بریدن میلگردها و انباشتن مصالح حاصل", "متر مکعب",
       [("kargar", 7.0), ("kompresor", 2.0), ("jush_m", 0.5), ("jush", 0.5)])
for n, (what, hours) in enumerate([("کاشی و سرامیک دیوار", 0.6), ("موزاییک و سنگ فرش کف", 0.8),
                                   ("اندود گچی دیوار و سقف", 0.3), ("اندود ماسه سیمان دیوار", 0.5),
                                   ("عایق رطوبتی بام", 0.25)], 301):
    c.item(n, "کندن و برچیدن %s و جمع آوری مصالح حاصل" % what, "متر مربع", [("kargar", hours)])
c.item(401, "برچیدن در و پنجره فلزی با چارچوب و انباشتن آن در محل تعیین شده", "متر مربع",
       [("kargar", 0.9), ("jush", 0.2), ("jush_m", 0.2)])
c.item(402, "برچیدن سقف تیرچه بلوک و جدا کردن تیرچه ها", "متر مربع", [("kargar", 2.2), ("kompresor", 0.3)])
c.item(501, "بارگیری مصالح حاصل از تخریب با ماشین و حمل تا فاصله 500 متر", "متر مکعب",
       [("loder", 0.05), ("kompresi", 0.15)])
c.star(901, "تخریب سازه های خاص با روش کنترل شده طبق دستور کار", "متر مکعب")

c = Chapter(10, 2, "عملیات خاکی با دست", 1.0)
soils = [("خاکی", 3.0), ("شنی و ریگی", 4.0), ("آبرفتی دج", 5.5), ("سنگی", 9.0)]
for n, (what, h) in enumerate(soils, 101):
    c.item(n, "خاکبرداری و پی کنی با دست در زمین های %s تا عمق 2 متر و ریختن خاک کنار محل" % what,
           "متر مکعب", [("kargar", h)])
for n, (what, h) in enumerate(soils[:3], 201):
    c.item(n, "اضافه بها برای پی کنی با دست در زمین های %s در عمق بیش از 2 متر تا 4 متر" % what,
           "متر مکعب", [("kargar", h * 0.28)])
c.item(301, "پخش و تسطیح خاک با دست در محل های مورد نظر", "متر مربع", [("kargar", 0.15)])
c.item(302, "ریختن خاک پشت کارهای بنایی در قشرهای 15 سانتیمتری و کوبیدن با دست", "متر مکعب",
       [("kargar", 2.5), ("tanker", 0.02), ("ghaltak_dasti", 0.1)])
c.item(303, "آب پاشی و کوبیدن کف پی ها و کانال ها", "متر مربع", [("kargar", 0.2), ("tanker", 0.005)])
c.item(401, "بارگیری با دست و حمل با فرغون تا فاصله 50 متر و تخلیه", "متر مکعب", [("kargar", 2.2)])
c.item(402, "اضافه بها برای حمل با فرغون برای هر 25 متر اضافه", "متر مکعب", [("kargar", 0.4)])
c.item(501, "تهیه و ریختن ماسه در کف پی و کوبیدن آن", "متر مکعب", [(SAND, 1.25), ("kargar", 1.5)])

c = Chapter(10, 3, "عملیات خاکی با ماشین", 1.0)
soils = [("خاکی", 0.025), ("آبرفتی و شنی", 0.035), ("سنگی متلاشی", 0.06)]
for n, (what, h) in enumerate(soils, 101):
    c.item(n, "خاکبرداری با ماشین در زمین های %s و ریختن خاک کنار محل" % what, "متر مکعب",
           [("bil", h), ("kargar", 0.05)])
for n, (what, h) in enumerate(soils, 201):
    c.item(n, "پی کنی با ماشین در زمین های %s تا عمق 2 متر" % what, "متر مکعب",
           [("bil", h * 1.6), ("kargar", 0.3)])
c.item(301, "خاکریزی با ماشین در قشرهای 20 سانتیمتری و کوبیدن تا 90 درصد تراکم", "متر مکعب",
       [("grider", 0.01), ("ghaltak", 0.02), ("tanker", 0.01), ("kargar", 0.1)])
c.item(302, "خاکریزی با ماشین در قشرهای 15 سانتیمتری و کوبیدن تا 95 درصد تراکم", "متر مکعب",
       [("grider", 0.012), ("ghaltak", 0.03), ("tanker", 0.012), ("kargar", 0.12)])
c.item(401, "بارگیری خاک با ماشین و حمل تا فاصله یک کیلومتر و تخلیه", "متر مکعب",
       [("loder", 0.02), ("kompresi", 0.06)])
c.item(402, "اضافه بها برای حمل خاک مازاد بر یک کیلومتر تا 10 کیلومتر", "متر مکعب-کیلومتر",
       [("kompresi", 0.004)])
c.item(501, "تسطیح و رگلاژ کف با گریدر", "متر مربع", [("grider", 0.002), ("kargar", 0.01)])
c.item(502, "آب پاشی و کوبیدن کف با غلتک تا 95 درصد تراکم", "متر مربع", [("ghaltak", 0.003), ("tanker", 0.002)])

c = Chapter(10, 4, "بنایی با سنگ", 1.05)
STONE = mat("سنگ لاشه", "متر مکعب", 350000, (11, 1.7))
for n, (ratio, cem) in enumerate([("1:5", 0.1), ("1:4", 0.12), ("1:3", 0.15)], 101):
    c.item(n, "بنایی با سنگ لاشه و ملات ماسه سیمان %s در پی و کرسی چینی" % ratio, "متر مکعب",
           [(STONE, 1.15), (CEMENT, cem), (SAND, 0.35), (WATER, 0.1), ("banna", 3.0), ("kargar", 5.0),
            ("betonir", 0.2)])
c.item(201, "بنایی با سنگ لاشه و ملات ماسه سیمان 1:5 در دیوار", "متر مکعب",
       [(STONE, 1.15), (CEMENT, 0.1), (SAND, 0.35), (WATER, 0.1), ("banna", 3.8), ("kargar", 6.0),
        ("betonir", 0.2)])
c.item(301, "سنگ چینی خشکه با سنگ لاشه", "متر مکعب", [(STONE, 1.2), ("kargar", 4.0), ("banna", 1.5)])
for n, (what, price) in enumerate([("گرانیت", 700000), ("تراورتن", 450000), ("مرمریت", 350000),
                                   ("چینی", 600000)], 401):
    slab = mat("سنگ پلاک %s به ضخامت 2 سانتیمتر" % what, "متر مربع", price, (11, 0.055))
    c.item(n, "تهیه و نصب سنگ پلاک %s به ضخامت 2 سانتیمتر در کف با ملات ماسه سیمان" % what, "متر مربع",
           [(slab, 1.0, 1.05), (CEMENT, 0.012), (SAND, 0.035), ("sangkar", 1.2), ("kargar", 1.2)])
    if what in ("گرانیت", "تراورتن"):
        c.item(n + 100, "تهیه و نصب سنگ پلاک %s به ضخامت 2 سانتیمتر در بدنه با اسکوپ و ملات" % what,
               "متر مربع", [(slab, 1.0, 1.05), (CEMENT, 0.015), (SAND, 0.04), (WIRE, 0.3),
                            ("sangkar", 1.6), ("kargar", 1.4)])
c.star(901, "تهیه و نصب سنگ های تزیینی و حجاری شده طبق نقشه", "متر مربع")

c = Chapter(10, 5, "بتن درجا", 1.05)
for n, kg in enumerate((150, 200, 250, 300, 350, 400), 101):
    c.item(n, "تهیه و اجرای بتن با شن و ماسه شسته و عیار %d کیلوگرم سیمان در متر مکعب بتن" % kg,
           "متر مکعب", concrete(kg))
for n, kg in enumerate((300, 350, 400), 201):
    ready = mat("بتن آماده با عیار %d کیلوگرم سیمان" % kg, "متر مکعب", 1600000 + (kg - 300) * 3000)
    c.item(n, "تهیه و ریختن بتن آماده با عیار %d کیلوگرم سیمان با پمپ و ویبره کردن" % kg, "متر مکعب",
           [(ready, 1.0, 1.02), ("pomp_beton", 0.05), ("kargar", 1.2), ("banna", 0.3), ("vibrator", 0.2)])
c.item(301, "اضافه بها برای بتن ریزی در ارتفاع بیش از 3 متر از تراز پایه", "متر مکعب",
       [("kargar", 0.6), ("balabar", 0.1)])
PLAST = mat("ماده افزودنی روان کننده بتن", "کیلوگرم", 30000)
c.item(302, "اضافه بها برای مصرف ماده افزودنی روان کننده در بتن", "متر مکعب", [(PLAST, 3.5), ("kargar", 0.1)])
c.item(303, "اضافه بها برای عمل آوردن بتن با آب پاشی مستمر در هوای گرم", "متر مکعب",
       [(WATER, 0.3), ("kargar", 0.5)])
c.item(401, "تهیه و اجرای بتن سبک با دانه های سبک منبسط شده برای کف سازی", "متر مکعب",
       [(CEMENT, 0.2), (mat("دانه سبک منبسط شده (لیکا)", "متر مکعب", 900000), 1.1), (WATER, 0.15),
        ("kargar", 2.5), ("banna", 0.5), ("betonir", 0.3)])
c.star(901, "بتن با مشخصات ویژه طبق طرح اختلاط دستگاه نظارت", "متر مکعب")

c = Chapter(10, 6, "قالب بندی و داربست", 1.05)
places = [("پی و شناژ", 0.9), ("دیوار", 1.1), ("ستون", 1.3), ("تیر و دال سقف", 1.5)]
for n, (what, h) in enumerate(places, 101):
    rec = [(TIMBER, 0.0065), (NAIL, 0.15), ("ghaleb", h), ("kargar", 0.8)]
    if n == 104:
        rec.append(("balabar", 0.05))
    c.item(n, "قالب بندی چوبی برای %s بتنی و برچیدن آن" % what, "متر مربع", rec)
STEELFORM = mat("قالب فلزی (استهلاک هر بار مصرف)", "متر مربع", 35000)
for n, (what, h) in enumerate(places, 201):
    c.item(n, "قالب بندی فلزی برای %s بتنی و برچیدن آن" % what, "متر مربع",
           [(STEELFORM, 1.0), ("ghaleb", h * 0.7), ("kargar", 0.6)])
SCAFF = mat("لوله و اتصالات داربست فلزی (استهلاک)", "کیلوگرم", 4000)
c.item(301, "تهیه، نصب و برچیدن داربست فلزی (حجم داربست)", "متر مکعب",
       [(SCAFF, 2.5), ("kargar", 0.15), ("ghaleb", 0.05)])
c.item(302, "شمع بندی و قالب بندی زیر سقف تیرچه بلوک و برچیدن آن", "متر مربع",
       [(TIMBER, 0.003), (NAIL, 0.05), ("ghaleb", 0.5), ("kargar", 0.4)])
c.item(303, "قالب بندی لبه دال و پله بتنی و برچیدن آن", "متر طول",
       [(TIMBER, 0.002), (NAIL, 0.05), ("ghaleb", 0.45), ("kargar", 0.3)])

c = Chapter(10, 7, "کارهای فولادی با میلگرد", 1.10)
for n, d in enumerate((6, 8, 10, 12), 101):
    c.item(n, "تهیه، بریدن، خم کردن و کار گذاشتن میلگرد ساده به قطر %d میلیمتر" % d, "کیلوگرم",
           [(REBAR[("s", d)], 1.0, 1.05), (WIRE, 0.012), ("armatur", 0.04 - d * 0.0015), ("kargar", 0.02)])
for n, d in enumerate((10, 12, 14, 16, 18, 20, 22, 25, 28, 32), 201):
    c.item(n, "تهیه، بریدن، خم کردن و کار گذاشتن میلگرد آجدار به قطر %d میلیمتر" % d, "کیلوگرم",
           [(REBAR[("a", d)], 1.0, 1.05), (WIRE, 0.01), ("armatur", 0.032 - d * 0.0006), ("kargar", 0.015)])
c.item(301, "اضافه بها برای جوشکاری اتصال میلگردها به جای وصله پوششی", "کیلوگرم",
       [(ELECTRODE, 0.01), ("jush", 0.02), ("jush_m", 0.02)])
MESH = mat("شبکه میلگرد جوشی آماده (مش)", "کیلوگرم", 22000, (2, 0.001))
c.item(401, "تهیه و کار گذاشتن شبکه میلگرد جوشی آماده در کف و دیوار", "کیلوگرم",
       [(MESH, 1.0, 1.03), (WIRE, 0.008), ("armatur", 0.012), ("kargar", 0.01)])

c = Chapter(10, 8, "بنایی با آجر", 1.05)
for n, (what, h) in enumerate([("پی", 3.6), ("دیوار به ضخامت 35 سانتیمتر و بیشتر", 4.0),
                               ("دیوار به ضخامت 22 سانتیمتر", 4.6)], 101):
    c.item(n, "آجرکاری با آجر فشاری و ملات ماسه سیمان 1:6 در %s" % what, "متر مکعب",
           [(BRICK, 0.42)] + mortar(0.06, 0.3) + [("banna", h), ("komakbanna", h * 1.1)])
c.item(201, "آجرکاری با آجر فشاری و ملات ماسه آهک در دیوار", "متر مکعب",
       [(BRICK, 0.42), (LIME, 0.05), (SAND, 0.3), (WATER, 0.1), ("banna", 4.2), ("komakbanna", 4.6)])
c.item(301, "آجرکاری با آجر ماشینی سوراخدار و ملات ماسه سیمان 1:5 در دیوار 22 سانتیمتری", "متر مکعب",
       [(MBRICK, 0.36)] + mortar(0.07, 0.28) + [("banna", 3.6), ("komakbanna", 4.0)])
c.item(401, "تیغه آجری به ضخامت 10 سانتیمتر با آجر فشاری و ملات ماسه سیمان 1:6", "متر مربع",
       [(BRICK, 0.08)] + mortar(0.01, 0.045) + [("banna", 0.9), ("komakbanna", 1.0)])
c.item(402, "تیغه آجری به ضخامت 10 سانتیمتر با آجر ماشینی سوراخدار", "متر مربع",
       [(MBRICK, 0.05)] + mortar(0.009, 0.04) + [("banna", 0.75), ("komakbanna", 0.85)])
FACE = mat("آجر نمای قزاقی", "هزار قالب", 4200000, (4, 1.9))
c.item(501, "آجرکاری نما با آجر قزاقی و ملات ماسه سیمان و بندکشی", "متر مربع",
       [(FACE, 0.075)] + mortar(0.012, 0.05) + [("banna", 1.8), ("komakbanna", 1.5)])
c.item(502, "آجرفرش کف با آجر فشاری و ملات ماسه سیمان", "متر مربع",
       [(BRICK, 0.045)] + mortar(0.008, 0.04) + [("banna", 0.6), ("komakbanna", 0.6)])
c.star(901, "آجرکاری تزیینی با طرح و نقش ویژه طبق نقشه معماری", "متر مربع")

c = Chapter(10, 9, "بنایی با بلوک سیمانی", 1.05)
for n, (t, price) in enumerate([(10, 6000), (15, 7500), (20, 9000), (25, 11000)], 101):
    blk = mat("بلوک سیمانی توخالی به ضخامت %d سانتیمتر" % t, "عدد", price, (5, 0.009 + t * 0.0006))
    c.item(n, "دیوار چینی با بلوک سیمانی توخالی به ضخامت %d سانتیمتر و ملات ماسه سیمان 1:5" % t,
           "متر مربع", [(blk, 12.5)] + mortar(0.004 + t * 0.0003, 0.02 + t * 0.0012) +
           [("banna", 0.6 + t * 0.015), ("komakbanna", 0.7 + t * 0.015)])
for n, (t, price) in enumerate([(10, 9000), (15, 11500), (20, 14000)], 201):
    blk = mat("بلوک سبک لیکا به ضخامت %d سانتیمتر" % t, "عدد", price, (5, 0.006 + t * 0.0004))
    c.item(n, "دیوار چینی با بلوک سبک لیکا به ضخامت %d سانتیمتر و ملات ماسه سیمان" % t, "متر مربع",
           [(blk, 12.5)] + mortar(0.004 + t * 0.0003, 0.02 + t * 0.001) +
           [("banna", 0.55 + t * 0.014), ("komakbanna", 0.6 + t * 0.014)])
for n, (h, price) in enumerate([(20, 7000), (25, 8500)], 301):
    blk = mat("بلوک سقفی سیمانی به ارتفاع %d سانتیمتر" % h, "عدد", price, (5, 0.012 + h * 0.0004))
    c.item(n, "تهیه و کار گذاشتن بلوک سقفی سیمانی به ارتفاع %d سانتیمتر در سقف تیرچه بلوک" % h, "عدد",
           [(blk, 1.0, 1.03), ("kargar", 0.05), ("banna", 0.02)])

c = Chapter(10, 10, "اندود و بندکشی", 1.10)
for n, (t, cem) in enumerate([(1.5, 0.0065), (2, 0.0087), (2.5, 0.011)], 101):
    c.item(n, "اندود ماسه سیمان 1:4 به ضخامت %s سانتیمتر روی سطوح قائم" % ("%g" % t), "متر مربع",
           mortar(cem, cem * 5.2) + [("banna", 0.4 + t * 0.05), ("komakbanna", 0.4)])
c.item(201, "اندود ماسه سیمان 1:4 به ضخامت 2 سانتیمتر روی سطوح افقی (زیر سقف)", "متر مربع",
       mortar(0.0087, 0.045) + [("banna", 0.55), ("komakbanna", 0.5), ("balabar", 0.01)])
for n, t in enumerate((1.5, 2), 301):
    c.item(n, "اندود گچ و خاک به ضخامت %g سانتیمتر روی سطوح قائم" % t, "متر مربع",
           [(GYPSUM, 0.006 * t), (SOIL, 0.004 * t), ("gachkar", 0.3), ("kargar", 0.3)])
c.item(303, "سفیدکاری با گچ کشته به ضخامت 3 میلیمتر روی اندود گچ و خاک", "متر مربع",
       [(GYPSUM, 0.004), ("gachkar", 0.22), ("kargar", 0.1)])
c.item(401, "بندکشی نمای آجری با ملات ماسه سیمان", "متر مربع", mortar(0.002, 0.008) + [("banna", 0.35)])
c.item(402, "بندکشی نمای سنگی با ملات ماسه سیمان", "متر مربع", mortar(0.0025, 0.01) + [("banna", 0.4)])
c.item(501, "سیمانکاری کف با ملات ماسه سیمان 1:3 به ضخامت 3 سانتیمتر و ماله کشی", "متر مربع",
       mortar(0.016, 0.032) + [("banna", 0.45), ("komakbanna", 0.35)])
WHITECEM = mat("سیمان سفید", "تن", 3400000, (1, 1.0))
c.item(502, "نماسازی با ملات سیمان سفید به ضخامت 1 سانتیمتر", "متر مربع",
       [(WHITECEM, 0.006), (mat("پودر سنگ", "تن", 700000, (7, 1.0)), 0.012), ("banna", 0.7),
        ("komakbanna", 0.5)])

c = Chapter(10, 11, "کاشی کاری و سرامیک", 1.10)
for n, (size, price) in enumerate([("20x20", 180000), ("20x30", 200000), ("30x60", 260000)], 101):
    tile = mat("کاشی لعابی دیواری %s سانتیمتر" % size, "متر مربع", price, (6, 0.016))
    c.item(n, "کاشی کاری دیوار با کاشی لعابی به ابعاد %s سانتیمتر با ملات ماسه سیمان" % size, "متر مربع",
           [(tile, 1.0, 1.05)] + mortar(0.01, 0.03) + [("kashikar", 1.1), ("kargar", 0.7)])
for n, (size, price) in enumerate([("30x30", 220000), ("40x40", 260000), ("60x60", 330000)], 201):
    tile = mat("سرامیک کف %s سانتیمتر درجه یک" % size, "متر مربع", price, (6, 0.02))
    c.item(n, "فرش کف با سرامیک به ابعاد %s سانتیمتر با ملات ماسه سیمان و دوغاب ریزی" % size, "متر مربع",
           [(tile, 1.0, 1.05)] + mortar(0.012, 0.035) + [("kashikar", 0.9), ("kargar", 0.6)])
acid = mat("سرامیک ضد اسید", "متر مربع", 480000, (6, 0.022))
c.item(301, "فرش کف با سرامیک ضد اسید و ملات مخصوص", "متر مربع",
       [(acid, 1.0, 1.05), (mat("ملات ضد اسید", "کیلوگرم", 45000), 6.0), ("kashikar", 1.2), ("kargar", 0.7)])
mosa = mat("موزاییک پرسی 40x40 سانتیمتر", "متر مربع", 150000, (6, 0.05))
c.item(401, "فرش کف با موزاییک پرسی 40x40 سانتیمتر با ملات ماسه سیمان", "متر مربع",
       [(mosa, 1.0, 1.04)] + mortar(0.012, 0.035) + [("banna", 0.8), ("kargar", 0.7)])
c.item(402, "سابیدن و پرداخت موزاییک فرش شده", "متر مربع", [("kargar", 0.4), ("abzar", 0.4)])
skirt = mat("قرنیز سرامیکی به ارتفاع 10 سانتیمتر", "متر طول", 45000, (6, 0.003))
c.item(501, "نصب قرنیز سرامیکی به ارتفاع 10 سانتیمتر با ملات ماسه سیمان", "متر طول",
       [(skirt, 1.0, 1.05)] + mortar(0.002, 0.005) + [("kashikar", 0.2)])

c = Chapter(10, 12, "عایق کاری رطوبتی و حرارتی", 1.10)
for n, (t, price) in enumerate([(3, 75000), (4, 95000)], 101):
    mem = mat("عایق پیش ساخته قیری (ایزوگام) %d میلیمتری" % t, "متر مربع", price)
    c.item(n, "عایق کاری با عایق پیش ساخته قیری %d میلیمتری روی سطوح افقی با پرایمر" % t, "متر مربع",
           [(mem, 1.0, 1.15), (BITUMEN, 0.3), ("ayegh", 0.15), ("kargar", 0.1)])
c.item(103, "عایق کاری با عایق پیش ساخته قیری 4 میلیمتری روی سطوح قائم", "متر مربع",
       [(res_by_key["عایق پیش ساخته قیری (ایزوگام) 4 میلیمتری"], 1.0, 1.15), (BITUMEN, 0.3),
        ("ayegh", 0.22), ("kargar", 0.12)])
JUTE = mat("گونی قیراندود", "متر مربع", 18000)
for n, (layers, bit, jute) in enumerate([("دو لایه", 3.0, 2.2), ("سه لایه", 4.5, 3.3)], 201):
    c.item(n, "عایق کاری با قیر و گونی %s روی سطوح افقی" % layers, "متر مربع",
           [(BITUMEN, bit), (JUTE, jute), ("ayegh", 0.35), ("kargar", 0.3)])
c.item(301, "قیراندود دو لایه روی سطوح بتنی و آجری", "متر مربع", [(BITUMEN, 2.5), ("ayegh", 0.15), ("kargar", 0.1)])
c.item(401, "عایق حرارتی با پشم شیشه به ضخامت 5 سانتیمتر با روکش آلومینیومی", "متر مربع",
       [(mat("پشم شیشه 5 سانتیمتری با روکش آلومینیوم", "متر مربع", 95000), 1.0, 1.05), ("ayegh", 0.2)])
c.item(402, "عایق حرارتی با صفحات پلی استایرن به ضخامت 5 سانتیمتر", "متر مربع",
       [(mat("صفحه پلی استایرن 5 سانتیمتری", "متر مربع", 70000), 1.0, 1.05), ("ayegh", 0.15)])
c.item(501, "تهیه و نصب نوار آب بند پی وی سی به عرض 20 سانتیمتر در درز بتن", "متر طول",
       [(mat("نوار آب بند پی وی سی 20 سانتیمتری", "متر طول", 85000), 1.0, 1.05), ("kargar", 0.2)])

c = Chapter(10, 13, "رنگ آمیزی", 1.15)
PLASTIC = mat("رنگ پلاستیک", "کیلوگرم", 70000)
OIL = mat("رنگ روغنی", "کیلوگرم", 120000)
for n, (coats, q, h) in enumerate([("دو دست", 0.3, 0.35), ("سه دست", 0.45, 0.45)], 101):
    c.item(n, "رنگ آمیزی با رنگ پلاستیک %s روی سطوح گچی با بتونه کاری" % coats, "متر مربع",
           [(PLASTIC, q), (PUTTY, 0.3), ("naghash", h), ("kargar", 0.1)])
c.item(201, "رنگ آمیزی با رنگ روغنی سه دست روی سطوح گچی با بتونه کاری", "متر مربع",
       [(OIL, 0.35), (PUTTY, 0.35), ("naghash", 0.5), ("kargar", 0.1)])
c.item(202, "رنگ آمیزی با رنگ روغنی دو دست روی سطوح فلزی", "متر مربع", [(OIL, 0.25), ("naghash", 0.35)])
c.item(301, "زدن دو دست ضد زنگ روی سطوح فلزی پس از زنگ زدایی", "متر مربع",
       [(ANTIRUST, 0.2), ("naghash", 0.3), ("kargar", 0.15)])
c.item(302, "زدن دو دست ضد زنگ روی اسکلت فلزی", "کیلوگرم", [(ANTIRUST, 0.006), ("naghash", 0.008)])
c.item(401, "رنگ آمیزی نما با رنگ اکریلیک دو دست", "متر مربع",
       [(mat("رنگ اکریلیک نما", "کیلوگرم", 150000), 0.3), ("naghash", 0.4), ("balabar", 0.02)])
c.item(402, "پوشش کف با رنگ اپوکسی دو جزیی", "متر مربع",
       [(mat("رنگ اپوکسی دو جزیی", "کیلوگرم", 320000), 0.5), ("naghash", 0.5), ("abzar", 0.2)])
c.item(501, "زیرسازی سطوح گچی با بتونه کاری کامل و سمباده زنی", "متر مربع", [(PUTTY, 0.6), ("naghash", 0.4)])
c.star(901, "رنگ آمیزی با رنگ های ویژه صنعتی طبق مشخصات فنی خصوصی", "متر مربع")

c = Chapter(10, 14, "کارهای فولادی سنگین", 1.10)
steel = [(101, "اسکلت فلزی ساختمان با تیرآهن و ستون های مرکب با اتصالات جوشی", PROFILE, 0.03),
         (102, "اسکلت فلزی ساختمان با ورق و مقاطع ساخته شده از ورق", PLATE, 0.035),
         (103, "اسکلت فلزی با قوطی و پروفیل های سبک", PROFILE, 0.04),
         (201, "صفحه ستون، ورق های اتصال و لچکی ها", PLATE, 0.05),
         (301, "خرپای فلزی سقف با نبشی و ناودانی", PROFILE, 0.045),
         (401, "نرده و حفاظ فلزی با میلگرد و قوطی", PROFILE, 0.06),
         (402, "در و پنجره فلزی با پروفیل سبک", PROFILE, 0.07),
         (501, "پیچ مهاری (انکر بولت) با مهره و واشر", REBAR[("a", 25)], 0.03),
         (502, "پله فلزی با تیرآهن و ورق آجدار", PLATE, 0.05),
         (503, "تیرچه فلزی سقف با تیرآهن و میلگرد", PROFILE, 0.03)]
for n, desc, m, h in steel:
    c.item(n, "تهیه، ساخت و نصب " + desc, "کیلوگرم",
           [(m, 1.0, 1.05), (ELECTRODE, 0.025), ("jush", h), ("ahangar", h), ("kargar", 0.02),
            ("jush_m", h), ("jarsaghil", 0.002)])

# The transport chapter: one item per transport category and distance band.
c = Chapter(10, 15, "حمل و نقل", 1.0)
BANDS = [(30, 75, 0.0040), (75, 150, 0.0035), (150, 100000, 0.0030)]
HAUL_ITEMS = {}
for cat in sorted(HAUL_CATEGORY_NAMES):
    for b, (lo, hi, h) in enumerate(BANDS):
        hitext = ("تا %d کیلومتر" % hi) if hi < 100000 else "به بالا"
        code = c.item(cat * 100 + b + 1, "حمل %s برای مسافت مازاد بر %d کیلومتر %s" %
                      (HAUL_CATEGORY_NAMES[cat], lo, hitext), "تن-کیلومتر",
                      [("kamiun", h * (1.15 if cat == 4 else 1.0)), ("ranande", h * 0.2)], published=True)
        HAUL_ITEMS[(cat, b)] = code

# 20 Mechanical installations ------------------------------------------------------------
discipline(2, 20, "تاسیسات مکانیکی")
c = Chapter(20, 1, "لوله کشی فولادی", 1.10)
black = [("1/2", 60000), ("3/4", 80000), ("1", 110000), ("1 1/4", 150000), ("1 1/2", 180000), ("2", 240000),
         ("2 1/2", 320000), ("3", 420000), ("4", 600000)]
for n, (d, price) in enumerate(black, 101):
    pipe = mat("لوله فولادی سیاه درزدار به قطر %s اینچ" % d, "متر", price, (10, 0.0012 + INCH[d] * 0.0028))
    c.item(n, "تهیه و نصب لوله فولادی سیاه درزدار به قطر %s اینچ با اتصالات جوشی و رنگ ضد زنگ" % d, "متر",
           [(pipe, 1.0, 1.1), (ELECTRODE, 0.03 * INCH[d]), (ANTIRUST, 0.02 * INCH[d]),
            ("lulekesh", 0.35 + 0.15 * INCH[d]), ("komaklule", 0.35 + 0.15 * INCH[d]), ("jush_m", 0.1 * INCH[d])])
for n, (d, price) in enumerate([("1/2", 85000), ("3/4", 110000), ("1", 150000), ("1 1/4", 200000),
                                ("1 1/2", 240000), ("2", 320000)], 201):
    pipe = mat("لوله فولادی گالوانیزه به قطر %s اینچ" % d, "متر", price, (10, 0.0013 + INCH[d] * 0.003))
    c.item(n, "تهیه و نصب لوله فولادی گالوانیزه به قطر %s اینچ با اتصالات دنده ای" % d, "متر",
           [(pipe, 1.0, 1.1), (mat("اتصالات گالوانیزه دنده ای", "کیلوگرم", 60000), 0.15 * INCH[d]),
            ("lulekesh", 0.4 + 0.15 * INCH[d]), ("komaklule", 0.4 + 0.15 * INCH[d])])
c.star(901, "لوله کشی با لوله های فولادی بی درز با فشار کار بالا طبق مشخصات", "متر")

c = Chapter(20, 2, "لوله کشی پلی پروپیلن", 1.10)
for n, (d, price) in enumerate([(20, 18000), (25, 26000), (32, 40000), (40, 60000), (50, 90000), (63, 140000),
                                (75, 200000), (90, 280000)], 101):
    pipe = mat("لوله پلی پروپیلن سه لایه به قطر %d میلیمتر" % d, "متر", price, (10, 0.0003 + d * 0.00002))
    c.item(n, "تهیه و نصب لوله پلی پروپیلن سه لایه به قطر %d میلیمتر با اتصالات جوشی آب سرد و گرم" % d, "متر",
           [(pipe, 1.0, 1.1), (mat("اتصالات پلی پروپیلن", "عدد", 6000 + d * 200), 0.5),
            ("lulekesh", 0.2 + d * 0.006), ("komaklule", 0.2 + d * 0.006)])
for n, (d, price) in enumerate([(50, 55000), (75, 80000), (110, 130000), (125, 170000)], 201):
    pipe = mat("لوله پلی پروپیلن فاضلابی پوش فیت به قطر %d میلیمتر" % d, "متر", price, (10, 0.0005 + d * 0.00002))
    c.item(n, "تهیه و نصب لوله پلی پروپیلن فاضلابی پوش فیت به قطر %d میلیمتر با اتصالات" % d, "متر",
           [(pipe, 1.0, 1.1), ("lulekesh", 0.25 + d * 0.004), ("komaklule", 0.25 + d * 0.004)])

c = Chapter(20, 3, "لوله کشی چدنی فاضلاب", 1.10)
for n, (d, price) in enumerate([("2", 350000), ("3", 480000), ("4", 620000), ("5", 800000), ("6", 980000)], 101):
    pipe = mat("لوله چدنی فاضلابی سر کاسه دار به قطر %s اینچ" % d, "متر", price, (10, 0.006 + INCH[d] * 0.004))
    c.item(n, "تهیه و نصب لوله چدنی فاضلابی به قطر %s اینچ با اتصالات و درزبندی سرب و کنف" % d, "متر",
           [(pipe, 1.0, 1.05), (mat("سرب و کنف درزبندی", "کیلوگرم", 95000), 0.25 * INCH[d]),
            ("lulekesh", 0.6 + 0.3 * INCH[d]), ("komaklule", 0.6 + 0.3 * INCH[d])])
for n, (d, price) in enumerate([("2", 320000), ("3", 420000), ("4", 540000)], 201):
    c.item(n, "تهیه و نصب کفشوی چدنی به قطر %s اینچ با سیفون و درپوش برنجی" % d, "عدد",
           [(mat("کفشوی چدنی %s اینچ با درپوش" % d, "عدد", price, (10, 0.008)), 1.0), ("lulekesh", 1.5),
            ("komaklule", 1.0)])
for n, (d, price) in enumerate([("3", 260000), ("4", 320000), ("6", 450000)], 301):
    c.item(n, "تهیه و نصب دریچه بازدید چدنی روی لوله فاضلاب به قطر %s اینچ" % d, "عدد",
           [(mat("دریچه بازدید چدنی %s اینچ" % d, "عدد", price, (10, 0.006)), 1.0), ("lulekesh", 1.0)])

c = Chapter(20, 4, "شیرآلات", 1.05)
for n, (d, price) in enumerate([("1/2", 120000), ("3/4", 170000), ("1", 250000), ("1 1/4", 380000),
                                ("1 1/2", 480000), ("2", 720000)], 101):
    c.item(n, "تهیه و نصب شیر کشویی برنجی دنده ای به قطر %s اینچ" % d, "عدد",
           [(mat("شیر کشویی برنجی %s اینچ" % d, "عدد", price), 1.0), ("lulekesh", 0.4 + 0.3 * INCH[d])])
for n, (d, price) in enumerate([("2 1/2", 2200000), ("3", 2700000), ("4", 3600000), ("6", 6200000)], 201):
    c.item(n, "تهیه و نصب شیر پروانه ای فلنجدار به قطر %s اینچ با فلنج، واشر و پیچ و مهره" % d, "عدد",
           [(mat("شیر پروانه ای فلنجدار %s اینچ" % d, "عدد", price, (10, 0.004 * INCH[d])), 1.0),
            (mat("فلنج جوشی", "کیلوگرم", 55000), 2.0 * INCH[d]), ("lulekesh", 1.5 + 0.5 * INCH[d]),
            ("komaklule", 1.5), ("jush", 0.5)])
for n, (d, price) in enumerate([("1", 280000), ("2", 780000)], 301):
    c.item(n, "تهیه و نصب شیر یک طرفه برنجی فنری به قطر %s اینچ" % d, "عدد",
           [(mat("شیر یک طرفه برنجی %s اینچ" % d, "عدد", price), 1.0), ("lulekesh", 0.5 + 0.3 * INCH[d])])

c = Chapter(20, 5, "رادیاتور و گرمایش", 1.05)
c.item(101, "تهیه و نصب پره رادیاتور آلومینیومی به ارتفاع 60 سانتیمتر با بست و مغزی", "پره",
       [(mat("پره رادیاتور آلومینیومی 60 سانتیمتری", "عدد", 210000), 1.0), ("nasab", 0.15)])
for n, (d, price) in enumerate([("1/2", 160000), ("3/4", 210000)], 201):
    c.item(n, "تهیه و نصب شیر رادیاتور زانویی به قطر %s اینچ با قفلی" % d, "عدد",
           [(mat("شیر رادیاتور زانویی %s اینچ" % d, "عدد", price), 1.0), ("lulekesh", 0.3)])
for n, (cap, price) in enumerate([(200, 14000000), (400, 17000000), (600, 20000000), (800, 24000000)], 301):
    c.item(n, "تهیه و نصب فن کویل زمینی با ظرفیت %d فوت مکعب در دقیقه با شیرها و ترموستات" % cap, "دستگاه",
           [(mat("فن کویل زمینی %d CFM" % cap, "دستگاه", price), 1.0), ("nasab", 6.0), ("lulekesh", 3.0),
            ("barghkar", 1.0)])
for n, (size, price) in enumerate([("60x100", 2800000), ("60x120", 3300000), ("60x160", 4300000)], 401):
    c.item(n, "تهیه و نصب رادیاتور پنلی فولادی به ابعاد %s سانتیمتر با پایه و شیرها" % size, "دستگاه",
           [(mat("رادیاتور پنلی فولادی %s" % size, "دستگاه", price, (10, 0.03)), 1.0), ("nasab", 2.5)])
for n, (l, price) in enumerate([(100, 3100000), (150, 4300000)], 501):
    c.item(n, "تهیه و نصب کنوکتور به طول %d سانتیمتر با قاب و دریچه" % l, "دستگاه",
           [(mat("کنوکتور %d سانتیمتری" % l, "دستگاه", price), 1.0), ("nasab", 3.0)])

c = Chapter(20, 6, "دیگ، مشعل و تجهیزات موتورخانه", 1.0)
for n, (cap, price) in enumerate([(200, 90000000), (300, 120000000), (400, 150000000), (600, 210000000)], 101):
    c.item(n, "تهیه و نصب دیگ چدنی آب گرم با ظرفیت %d هزار کیلوکالری در ساعت" % cap, "دستگاه",
           [(mat("دیگ چدنی %d هزار کیلوکالری" % cap, "دستگاه", price, (10, 0.5 + cap * 0.004)), 1.0),
            ("nasab", 40 + cap * 0.05), ("lulekesh", 24), ("jarsaghil", 2.0)])
for n, (cap, price) in enumerate([(200, 45000000), (300, 55000000), (400, 65000000), (600, 85000000)], 201):
    c.item(n, "تهیه و نصب مشعل گازی دو مرحله ای برای دیگ %d هزار کیلوکالری در ساعت" % cap, "دستگاه",
           [(mat("مشعل گازی برای دیگ %d هزار کیلوکالری" % cap, "دستگاه", price), 1.0), ("nasab", 16),
            ("barghkar", 6)])
c.item(301, "تهیه و نصب منبع انبساط باز از ورق سیاه به حجم 300 لیتر با لوازم", "دستگاه",
       [(mat("منبع انبساط باز 300 لیتری", "دستگاه", 9000000, (10, 0.12)), 1.0), ("nasab", 8)])
c.item(302, "تهیه و نصب منبع انبساط بسته دیافراگمی به حجم 200 لیتر", "دستگاه",
       [(mat("منبع انبساط بسته 200 لیتری", "دستگاه", 18000000, (10, 0.06)), 1.0), ("nasab", 5)])
for n, (v, price) in enumerate([(500, 32000000), (1000, 52000000)], 401):
    c.item(n, "تهیه و نصب منبع کویل دار آب گرم مصرفی به حجم %d لیتر" % v, "دستگاه",
           [(mat("منبع کویل دار %d لیتری" % v, "دستگاه", price, (10, 0.2 + v * 0.0003)), 1.0), ("nasab", 12),
            ("lulekesh", 8)])
c.item(501, "تهیه و نصب دودکش دوجداره فولادی ضد زنگ به قطر 30 سانتیمتر", "متر",
       [(mat("دودکش دوجداره استیل 30 سانتیمتری", "متر", 2600000, (10, 0.02)), 1.0), ("nasab", 2.0)])
c.star(901, "تهیه و نصب سیستم کنترل هوشمند موتورخانه طبق مشخصات سازنده", "سری")

c = Chapter(20, 7, "پمپ ها", 1.0)
for n, (d, price) in enumerate([("1", 9000000), ("1 1/4", 12000000), ("1 1/2", 16000000), ("2", 22000000)], 101):
    c.item(n, "تهیه و نصب پمپ سیرکولاتور خطی به قطر %s اینچ با شیرها و اتصالات" % d, "دستگاه",
           [(mat("پمپ سیرکولاتور خطی %s اینچ" % d, "دستگاه", price), 1.0), ("nasab", 6), ("barghkar", 2)])
for n, (kw, price) in enumerate([(2.2, 35000000), (4, 45000000), (7.5, 62000000), (11, 80000000)], 201):
    c.item(n, "تهیه و نصب پمپ زمینی گریز از مرکز با الکتروموتور %g کیلووات روی شاسی و فونداسیون" % kw,
           "دستگاه", [(mat("پمپ زمینی با الکتروموتور %g کیلووات" % kw, "دستگاه", price, (10, 0.1 + kw * 0.02)), 1.0),
                      ("nasab", 12), ("barghkar", 4), ("lulekesh", 6)])
for n, (p, price) in enumerate([(2, 95000000), (3, 130000000)], 301):
    c.item(n, "تهیه و نصب بوستر پمپ %d پمپه با تابلو کنترل و منبع تحت فشار" % p, "دستگاه",
           [(mat("بوستر پمپ %d پمپه" % p, "دستگاه", price, (10, 0.2 * p)), 1.0), ("nasab", 20 * p),
            ("barghkar", 8)])
c.item(401, "تهیه و نصب منبع تحت فشار دیافراگمی 300 لیتری", "دستگاه",
       [(mat("منبع تحت فشار 300 لیتری", "دستگاه", 21000000, (10, 0.08)), 1.0), ("nasab", 6)])

c = Chapter(20, 8, "کانال کشی هوا", 1.10)
for n, t in enumerate(("0.5", "0.6", "0.75", "0.9", "1.25"), 101):
    c.item(n, "ساخت و نصب کانال هوا از ورق گالوانیزه به ضخامت %s میلیمتر با اتصالات و آویز" % t, "کیلوگرم",
           [(GALV, 1.0, 1.15), (mat("نبشی و میلگرد آویز کانال", "کیلوگرم", 21000, (2, 0.001)), 0.15),
            ("nasab", 0.12 - float(t) * 0.03), ("kargar", 0.06)])
for n, (size, price) in enumerate([("20x20", 750000), ("30x30", 1100000), ("40x20", 1050000),
                                   ("60x30", 1600000)], 201):
    c.item(n, "تهیه و نصب دریچه هوای آلومینیومی دو ردیفه پره به ابعاد %s سانتیمتر با دمپر" % size, "عدد",
           [(mat("دریچه هوای آلومینیومی %s" % size, "عدد", price), 1.0), ("nasab", 0.8)])
for n, (size, price) in enumerate([("30x30", 1400000), ("45x45", 2100000)], 301):
    c.item(n, "تهیه و نصب دیفیوزر سقفی چهار طرفه به ابعاد %s سانتیمتر" % size, "عدد",
           [(mat("دیفیوزر سقفی %s" % size, "عدد", price), 1.0), ("nasab", 1.0)])
c.item(401, "تهیه و نصب دمپر آتش با فیوز حرارتی در مسیر کانال", "متر مربع",
       [(mat("دمپر آتش با فیوز حرارتی", "متر مربع", 9500000), 1.0), ("nasab", 3.0)])

c = Chapter(20, 9, "عایق کاری لوله و کانال", 1.15)
for n, (d, price) in enumerate([("1/2", 22000), ("3/4", 26000), ("1", 31000), ("1 1/2", 42000), ("2", 50000),
                                ("3", 68000)], 101):
    c.item(n, "تهیه و نصب عایق الاستومری به ضخامت 19 میلیمتر روی لوله به قطر %s اینچ" % d, "متر",
           [(mat("عایق الاستومری لوله %s اینچ" % d, "متر", price), 1.0, 1.05),
            (mat("چسب عایق الاستومری", "کیلوگرم", 180000), 0.02), ("ayegh", 0.15 + 0.05 * INCH[d])])
for n, t in enumerate((2.5, 5), 201):
    c.item(n, "عایق کاری کانال با پشم شیشه به ضخامت %g سانتیمتر با روکش آلومینیوم و نوار چسب" % t,
           "متر مربع", [(mat("پشم شیشه %g سانتیمتری با روکش آلومینیوم" % t, "متر مربع", 45000 + t * 11000), 1.0, 1.1),
                        (PVCTAPE, 1.5), ("ayegh", 0.35)])
c.item(301, "روکش آلومینیومی روی عایق لوله های موتورخانه", "متر مربع",
       [(mat("ورق آلومینیوم 0.5 میلیمتری", "متر مربع", 180000), 1.0, 1.1), ("ayegh", 0.6)])
c.item(302, "عایق کاری منابع و مخازن با پشم سنگ و روکش گالوانیزه", "متر مربع",
       [(mat("پشم سنگ 5 سانتیمتری", "متر مربع", 85000), 1.0, 1.1), (GALV, 4.5), ("ayegh", 1.0)])

c = Chapter(20, 10, "لوازم بهداشتی", 1.05)
for n, (desc, price, h) in enumerate([
        ("توالت فرنگی چینی با فلاش تانک و متعلقات", 5500000, 4.0),
        ("توالت ایرانی چینی با فلاش تانک توکار", 4200000, 5.0),
        ("روشویی چینی پایه دار با سیفون و متعلقات", 2200000, 2.5),
        ("روشویی کابینتی با کابینت و سیفون", 4800000, 3.0),
        ("سینک ظرفشویی فولاد ضد زنگ دو لگنه", 3800000, 3.0),
        ("شیر مخلوط روشویی اهرمی", 1800000, 1.0),
        ("شیر مخلوط ظرفشویی اهرمی", 2100000, 1.0),
        ("شیر مخلوط حمام با دوش و علم دوش", 2600000, 1.5),
        ("آبگرمکن گازی دیواری 6 لیتری با دودکش", 9500000, 4.0),
        ("آینه و طبقه روشویی", 900000, 0.8),
        ("جاصابونی و جادستمال کاغذی فلزی", 450000, 0.5)], 101):
    c.item(n, "تهیه و نصب " + desc, "دستگاه" if "آبگرمکن" in desc else "عدد",
           [(mat(desc, "عدد", price), 1.0), ("nasab", h)])

c = Chapter(20, 11, "دستگاه های تهویه و سرمایش", 1.0)
for n, (cap, price) in enumerate([(4000, 11000000), (5500, 14000000), (7000, 17000000)], 101):
    c.item(n, "تهیه و نصب کولر آبی سلولزی با ظرفیت %d فوت مکعب در دقیقه با پایه و کانال اتصال" % cap, "دستگاه",
           [(mat("کولر آبی %d CFM" % cap, "دستگاه", price), 1.0), ("nasab", 8), ("barghkar", 2)])
for n, (cap, price) in enumerate([(12000, 32000000), (18000, 42000000), (24000, 52000000)], 201):
    c.item(n, "تهیه و نصب کولر گازی دوتکه با ظرفیت %d بی تی یو با لوله مسی رابط" % cap, "دستگاه",
           [(mat("کولر گازی دوتکه %d BTU" % cap, "دستگاه", price), 1.0), ("nasab", 10), ("barghkar", 2)])
for n, (cap, price) in enumerate([(5000, 180000000), (10000, 290000000)], 301):
    c.item(n, "تهیه و نصب هواساز با ظرفیت %d فوت مکعب در دقیقه با کویل گرم و سرد" % cap, "دستگاه",
           [(mat("هواساز %d CFM" % cap, "دستگاه", price, (10, 0.6 + cap * 0.0001)), 1.0), ("nasab", 48),
            ("barghkar", 10), ("jarsaghil", 3)])
for n, (cap, price) in enumerate([(2000, 28000000), (4000, 40000000)], 401):
    c.item(n, "تهیه و نصب فن سانتریفیوژ با ظرفیت %d فوت مکعب در دقیقه با الکتروموتور" % cap, "دستگاه",
           [(mat("فن سانتریفیوژ %d CFM" % cap, "دستگاه", price), 1.0), ("nasab", 12), ("barghkar", 3)])
c.star(901, "تهیه و نصب چیلر تراکمی طبق مشخصات فنی خصوصی", "دستگاه")

# 30 Electrical installations ------------------------------------------------------------
discipline(3, 30, "تاسیسات برقی")
c = Chapter(30, 1, "کابل های فشار ضعیف", 1.05)
cables = [("3x2.5", 45000), ("4x4", 95000), ("4x6", 135000), ("4x10", 210000), ("4x16", 320000), ("4x25", 490000),
          ("3x35+16", 620000), ("3x50+25", 860000), ("3x70+35", 1200000), ("3x95+50", 1600000),
          ("3x120+70", 2050000), ("3x185+95", 3100000)]
for n, (size, price) in enumerate(cables, 101):
    c.item(n, "تهیه و نصب کابل مسی با عایق و روکش پی وی سی (NYY) به مقطع %s میلیمتر مربع روی سینی یا در لوله" % size,
           "متر", [(mat("کابل مسی NYY %s" % size, "متر", price), 1.0, 1.03), ("kabelkesh", 0.08 + price / 6000000.0),
                   ("barghkar", 0.03 + price / 12000000.0)])
for n, (size, price) in enumerate([("1x16", 95000), ("1x35", 190000)], 201):
    c.item(n, "تهیه و نصب سیم افشان مسی با روکش پی وی سی به مقطع %s میلیمتر مربع" % size, "متر",
           [(mat("سیم افشان مسی %s" % size, "متر", price), 1.0, 1.03), ("kabelkesh", 0.06), ("barghkar", 0.02)])

c = Chapter(30, 2, "سیم کشی", 1.10)
for n, (s, price) in enumerate([("1.5", 5000), ("2.5", 8000), ("4", 13000), ("6", 19000), ("10", 32000)], 101):
    c.item(n, "سیم کشی با سیم مسی مفتولی به مقطع %s میلیمتر مربع در داخل لوله" % s, "متر",
           [(mat("سیم مسی مفتولی %s میلیمتر مربع" % s, "متر", price), 1.0, 1.05), ("barghkar", 0.02),
            ("komakbargh", 0.02)])
WIRE15 = res_by_key["سیم مسی مفتولی 1.5 میلیمتر مربع"]
WIRE25 = res_by_key["سیم مسی مفتولی 2.5 میلیمتر مربع"]
CONDUIT16 = mat("لوله پی وی سی برق 16 میلیمتر", "متر", 9000)
c.item(201, "نقطه روشنایی با لوله کشی و سیم کشی از جعبه تقسیم تا محل چراغ", "نقطه",
       [(WIRE15, 12), (CONDUIT16, 5), ("barghkar", 0.8), ("komakbargh", 0.8)])
c.item(202, "نقطه روشنایی اضافی از یک کلید", "نقطه", [(WIRE15, 6), (CONDUIT16, 3), ("barghkar", 0.4), ("komakbargh", 0.4)])
c.item(203, "نقطه پریز با لوله کشی و سیم کشی از جعبه تقسیم", "نقطه",
       [(WIRE25, 15), (CONDUIT16, 6), ("barghkar", 0.9), ("komakbargh", 0.9)])
c.item(204, "نقطه پریز ارت دار با سیم ارت جداگانه", "نقطه",
       [(WIRE25, 21), (CONDUIT16, 6), ("barghkar", 1.0), ("komakbargh", 1.0)])
c.item(301, "تهیه و نصب سیم ارت مسی با روکش زرد و سبز به مقطع 16 میلیمتر مربع", "متر",
       [(mat("سیم ارت مسی 16 میلیمتر مربع", "متر", 60000), 1.0, 1.05), ("barghkar", 0.03)])

c = Chapter(30, 3, "لوله و داکت برق", 1.10)
for n, (d, price) in enumerate([("5/8", 42000), ("3/4", 52000), ("1", 70000), ("1 1/4", 95000)], 101):
    c.item(n, "تهیه و نصب لوله فولادی برق به قطر %s اینچ با اتصالات و بست روکار" % d, "متر",
           [(mat("لوله فولادی برق %s اینچ" % d, "متر", price, (10, 0.0015)), 1.0, 1.05), ("barghkar", 0.12),
            ("komakbargh", 0.12)])
for n, (d, price) in enumerate([(16, 9000), (20, 12000), (25, 16000)], 201):
    c.item(n, "تهیه و نصب لوله پی وی سی فلکسی به قطر %d میلیمتر توکار" % d, "متر",
           [(mat("لوله پی وی سی فلکسی %d میلیمتر" % d, "متر", price), 1.0, 1.05), ("komakbargh", 0.08)])
for n, (size, price) in enumerate([("25x25", 28000), ("40x40", 45000), ("60x60", 75000)], 301):
    c.item(n, "تهیه و نصب داکت پی وی سی به ابعاد %s میلیمتر با درپوش و اتصالات" % size, "متر",
           [(mat("داکت پی وی سی %s" % size, "متر", price), 1.0, 1.05), ("barghkar", 0.1)])
c.item(401, "تهیه و نصب جعبه تقسیم فلزی توکار 10x10 سانتیمتر", "عدد",
       [(mat("جعبه تقسیم فلزی 10x10", "عدد", 25000), 1.0), ("barghkar", 0.3)])

c = Chapter(30, 4, "کلید و پریز", 1.05)
for n, (desc, price) in enumerate([("کلید یک پل توکار", 65000), ("کلید دو پل توکار", 85000),
                                   ("کلید تبدیل توکار", 80000), ("پریز برق دو خانه توکار", 70000),
                                   ("پریز ارت دار توکار", 90000), ("پریز تلفن توکار", 60000),
                                   ("پریز آنتن توکار", 65000), ("پریز کولر 16 آمپر", 120000),
                                   ("کلید کولر دو حالته", 140000), ("شستی زنگ", 50000)], 101):
    c.item(n, "تهیه و نصب " + desc + " با قاب و قوطی", "عدد",
           [(mat(desc, "عدد", price), 1.0), (mat("قوطی کلید و پریز", "عدد", 6000), 1.0), ("barghkar", 0.3)])

c = Chapter(30, 5, "چراغ ها", 1.05)
lamps = [("چراغ ال ای دی پنلی توکار 60x60 به توان 36 وات", 1900000, 0.8),
         ("چراغ ال ای دی پنلی توکار 60x60 به توان 48 وات", 2300000, 0.8),
         ("چراغ فلورسنت روکار 2x36 وات با بالاست الکترونیکی", 950000, 0.7),
         ("چراغ فلورسنت توکار 4x18 وات با قاب مشبک", 1300000, 0.9),
         ("چراغ خیابانی ال ای دی 60 وات", 4500000, 2.0), ("چراغ خیابانی ال ای دی 100 وات", 6200000, 2.0),
         ("چراغ خیابانی ال ای دی 150 وات", 8200000, 2.0), ("چراغ اضطراری با باتری دو ساعته", 1400000, 0.6),
         ("پروژکتور ال ای دی 200 وات", 7800000, 2.5), ("پروژکتور ال ای دی 400 وات", 13500000, 3.0)]
for n, (desc, price, h) in enumerate(lamps, 101):
    c.item(n, "تهیه و نصب " + desc, "دستگاه", [(mat(desc, "دستگاه", price), 1.0), ("barghkar", h), ("komakbargh", h)])
c.item(201, "تهیه و نصب پایه چراغ خیابانی فولادی گالوانیزه به ارتفاع 8 متر با فونداسیون", "عدد",
       [(mat("پایه چراغ فولادی گالوانیزه 8 متری", "عدد", 14000000, (2, 0.15)), 1.0), (CEMENT, 0.15),
        (SAND, 0.2), (GRAVEL, 0.35), ("barghkar", 4), ("kargar", 6), ("jarsaghil", 1.0)])
c.star(901, "تهیه و نصب چراغ های تزیینی نما طبق طرح معماری", "دستگاه")

c = Chapter(30, 6, "تابلوهای برق", 1.05)
for n, (w, price) in enumerate([(12, 4500000), (24, 7800000), (36, 11000000)], 101):
    c.item(n, "تهیه و نصب تابلو توزیع فلزی روکار با ظرفیت %d کلید مینیاتوری با شینه و ترمینال" % w, "دستگاه",
           [(mat("تابلو توزیع فلزی %d خانه" % w, "دستگاه", price), 1.0), ("barghkar", 4 + w * 0.2)])
c.item(201, "تهیه و نصب کلید مینیاتوری تک فاز 6 تا 32 آمپر در تابلو", "عدد",
       [(mat("کلید مینیاتوری تک فاز", "عدد", 160000), 1.0), ("barghkar", 0.3)])
c.item(202, "تهیه و نصب کلید مینیاتوری سه فاز 6 تا 63 آمپر در تابلو", "عدد",
       [(mat("کلید مینیاتوری سه فاز", "عدد", 520000), 1.0), ("barghkar", 0.5)])
for n, (a, price) in enumerate([(100, 4500000), (160, 6500000), (250, 9500000), (400, 16000000)], 301):
    c.item(n, "تهیه و نصب کلید اتوماتیک کامپکت سه پل %d آمپر با رله حرارتی و مغناطیسی قابل تنظیم" % a, "عدد",
           [(mat("کلید اتوماتیک کامپکت %d آمپر" % a, "عدد", price), 1.0), ("barghkar", 2 + a / 100.0)])
for n, (a, price) in enumerate([(25, 1600000), (65, 3900000)], 401):
    c.item(n, "تهیه و نصب کنتاکتور سه فاز %d آمپر با بی متال" % a, "عدد",
           [(mat("کنتاکتور سه فاز %d آمپر" % a, "عدد", price), 1.0), ("barghkar", 1.2)])
c.item(501, "تهیه و نصب تابلو اصلی ایستاده فلزی با درجه حفاظت IP54 (بدنه)", "متر مربع",
       [(mat("بدنه تابلو ایستاده IP54", "متر مربع", 21000000), 1.0), ("barghkar", 12), ("jarsaghil", 0.5)])

c = Chapter(30, 7, "سینی و نردبان کابل", 1.10)
for n, (w, price) in enumerate([(10, 210000), (20, 300000), (30, 390000), (40, 480000), (50, 570000),
                                (60, 660000)], 101):
    c.item(n, "تهیه و نصب سینی کابل گالوانیزه گرم سوراخدار به عرض %d سانتیمتر با آویز و اتصالات" % w, "متر",
           [(mat("سینی کابل گالوانیزه %d سانتیمتری" % w, "متر", price, (2, 0.002 + w * 0.0002)), 1.0, 1.05),
            ("barghkar", 0.3 + w * 0.01), ("komakbargh", 0.3 + w * 0.01)])
for n, (w, price) in enumerate([(30, 650000), (50, 900000)], 201):
    c.item(n, "تهیه و نصب نردبان کابل گالوانیزه به عرض %d سانتیمتر با آویز" % w, "متر",
           [(mat("نردبان کابل گالوانیزه %d سانتیمتری" % w, "متر", price, (2, 0.004 + w * 0.0002)), 1.0, 1.05),
            ("barghkar", 0.5 + w * 0.01), ("komakbargh", 0.5)])
c.item(301, "تهیه و نصب آویز و بست نگهدارنده سینی کابل از پروفیل گالوانیزه", "کیلوگرم",
       [(GALV, 1.0, 1.05), ("jush", 0.05), ("barghkar", 0.05)])

c = Chapter(30, 8, "اتصال زمین و صاعقه گیر", 1.05)
c.item(101, "حفر چاه ارت به عمق 6 متر با صفحه مسی، پودر کاهنده و دریچه بازدید", "حلقه",
       [(mat("صفحه مسی ارت 50x50 سانتیمتر", "عدد", 9000000), 1.0), (mat("پودر کاهنده مقاومت", "کیلوگرم", 40000), 50),
        ("kargar", 24), ("barghkar", 4)])
for n, (s, price) in enumerate([(35, 280000), (50, 390000), (70, 540000), (95, 720000)], 201):
    c.item(n, "تهیه و نصب سیم مسی لخت چند رشته ای به مقطع %d میلیمتر مربع برای اتصال زمین" % s, "متر",
           [(mat("سیم مسی لخت %d میلیمتر مربع" % s, "متر", price), 1.0, 1.05), ("barghkar", 0.1)])
c.item(301, "تهیه و نصب میله برقگیر فرانکلین با پایه و مقره", "عدد",
       [(mat("میله برقگیر فرانکلین", "عدد", 3500000), 1.0), ("barghkar", 3)])
c.item(302, "جوش احتراقی اتصال سیم مسی به صفحه یا میله ارت", "سر",
       [(mat("پودر و قالب جوش احتراقی", "سر", 450000), 1.0), ("barghkar", 0.5)])
c.item(303, "تهیه و کوبیدن الکترود میله ای ارت مسی به طول 1.5 متر", "عدد",
       [(mat("الکترود میله ای ارت مسی 1.5 متری", "عدد", 1300000), 1.0), ("barghkar", 1), ("kargar", 1)])
c.item(401, "تهیه و نصب شینه ارت مسی با مقره و پیچ و مهره", "عدد",
       [(mat("شینه ارت مسی", "عدد", 1600000), 1.0), ("barghkar", 1)])

c = Chapter(30, 9, "کابل و مفصل فشار متوسط", 1.0)
for n, (size, price) in enumerate([("3x1x70", 2400000), ("3x1x120", 3300000), ("3x1x185", 4600000),
                                   ("3x1x240", 5800000)], 101):
    c.item(n, "تهیه و نصب کابل 20 کیلوولت مسی با عایق XLPE به مقطع %s میلیمتر مربع" % size, "متر",
           [(mat("کابل 20 کیلوولت %s" % size, "متر", price), 1.0, 1.03), ("kabelkesh", 0.6), ("barghkar", 0.2)])
for n, (kind, price) in enumerate([("حرارتی", 16000000), ("سرد", 21000000)], 201):
    c.item(n, "تهیه و نصب مفصل %s کابل 20 کیلوولت سه فاز" % kind, "سری",
           [(mat("مفصل %s کابل 20 کیلوولت" % kind, "سری", price), 1.0), ("teknisyan", 8), ("barghkar", 8)])
for n, (kind, price) in enumerate([("داخلی", 11000000), ("هوایی", 13000000)], 301):
    c.item(n, "تهیه و نصب سرکابل %s 20 کیلوولت سه فاز" % kind, "سری",
           [(mat("سرکابل %s 20 کیلوولت" % kind, "سری", price), 1.0), ("teknisyan", 6), ("barghkar", 6)])
for n, (kva, price) in enumerate([(400, 420000000), (630, 560000000)], 401):
    c.item(n, "تهیه، حمل و نصب ترانسفورماتور روغنی %d کیلوولت آمپر 20 به 0.4 کیلوولت" % kva, "دستگاه",
           [(mat("ترانسفورماتور روغنی %d کیلوولت آمپر" % kva, "دستگاه", price), 1.0), ("teknisyan", 24),
            ("jarsaghil", 4)])
c.star(901, "تهیه و نصب تابلو فشار متوسط با رله حفاظتی طبق مشخصات خصوصی", "دستگاه")

c = Chapter(30, 10, "سیستم های جریان ضعیف", 1.10)
for n, (pairs, price) in enumerate([(2, 12000), (10, 45000), (20, 85000), (50, 190000)], 101):
    c.item(n, "تهیه و نصب کابل تلفن %d زوجی در داخل لوله یا روی سینی" % pairs, "متر",
           [(mat("کابل تلفن %d زوجی" % pairs, "متر", price), 1.0, 1.03), ("barghkar", 0.02 + pairs * 0.002)])
for n, (desc, price) in enumerate([("دتکتور دودی متعارف با پایه", 900000), ("دتکتور حرارتی ثابت با پایه", 700000),
                                   ("شستی اعلام حریق دستی", 600000), ("آژیر و فلاشر اعلام حریق", 1100000)], 201):
    c.item(n, "تهیه و نصب " + desc, "عدد", [(mat(desc, "عدد", price), 1.0), ("barghkar", 0.6)])
for n, (z, price) in enumerate([(4, 22000000), (8, 32000000)], 301):
    c.item(n, "تهیه و نصب کنترل پنل اعلام حریق متعارف %d زون با باتری" % z, "دستگاه",
           [(mat("کنترل پنل اعلام حریق %d زون" % z, "دستگاه", price), 1.0), ("teknisyan", 6)])
c.item(401, "تهیه و نصب کابل شبکه CAT6 در داخل لوله یا داکت", "متر",
       [(mat("کابل شبکه CAT6", "متر", 28000), 1.0, 1.05), ("barghkar", 0.03)])

# 40 Roads ---------------------------------------------------------------------------------
discipline(4, 40, "راه و باند")
c = Chapter(40, 1, "پاکسازی و تخریب", 1.0)
c.item(101, "بوته کنی و ریشه کنی و جمع آوری آنها در مسیر راه", "متر مربع", [("bolduzer", 0.0015), ("kargar", 0.02)])
for n, (d, h) in enumerate([("تا 30", 1.2), ("بیش از 30 تا 60", 2.5), ("بیش از 60", 4.5)], 201):
    c.item(n, "قطع درخت به قطر %s سانتیمتر و کندن ریشه و حمل تا 500 متر" % d, "اصله",
           [("kargar", h * 3), ("bolduzer", h * 0.1), ("kompresi", h * 0.05)])
c.item(301, "تخریب روسازی آسفالتی موجود با ماشین و انباشتن مصالح", "متر مکعب",
       [("bil", 0.08), ("kompresor", 0.1), ("kargar", 0.3)])
c.item(302, "تخریب بناهای بتنی موجود در مسیر راه با ماشین", "متر مکعب", [("bil", 0.25), ("kompresor", 0.6),
                                                                         ("kargar", 1.5)])
c.item(401, "برداشتن خاک نباتی به ضخامت متوسط 20 سانتیمتر و انباشتن آن", "متر مکعب",
       [("bolduzer", 0.012), ("loder", 0.005)])
c.item(402, "بریدن آسفالت یا بتن با دستگاه برش به عمق تا 10 سانتیمتر", "متر طول", [("boresh", 0.08),
                                                                                      ("kargar", 0.08)])
c.star(901, "جابجایی تاسیسات موجود در مسیر طبق صورتجلسه", "مورد")

c = Chapter(40, 2, "خاکبرداری و خاکریزی با ماشین", 1.0)
for n, (what, h) in enumerate([("خاکی", 0.012), ("سنگی قابل تخریب با ریپر", 0.03),
                               ("سنگی با مواد منفجره", 0.06)], 101):
    rec = [("bolduzer", h), ("loder", 0.006), ("kargar", 0.02)]
    if "منفجره" in what:
        rec.append((mat("مواد منفجره و چاشنی", "کیلوگرم", 85000), 0.35))
        rec.append(("kompresor", 0.05))
    c.item(n, "خاکبرداری در زمین های %s و ریختن در محل خاکریز تا فاصله 100 متر" % what, "متر مکعب", rec)
for n, what in enumerate(("خاک های محلی حاصل از خاکبرداری", "مصالح قرضه مناسب"), 201):
    rec = [("grider", 0.008), ("ghaltak", 0.015), ("tanker", 0.01), ("kargar", 0.02)]
    if "قرضه" in what:
        rec = [("loder", 0.012), ("kompresi", 0.03)] + rec
    c.item(n, "خاکریزی با %s در قشرهای 20 سانتیمتری و کوبیدن تا 95 درصد" % what, "متر مکعب", rec)
for n, pct in enumerate((90, 95, 100), 301):
    c.item(n, "آماده کردن بستر روسازی و کوبیدن تا %d درصد تراکم به عمق 15 سانتیمتر" % pct, "متر مربع",
           [("grider", 0.002 + pct * 0.00002), ("ghaltak", 0.003 + (pct - 90) * 0.0003), ("tanker", 0.002)])
c.item(401, "بارگیری و حمل مصالح خاکبرداری مازاد تا فاصله 5 کیلومتر", "متر مکعب",
       [("loder", 0.02), ("kompresi", 0.12)])
c.item(402, "اضافه بها برای حمل مازاد بر 5 کیلومتر به ازای هر کیلومتر", "متر مکعب-کیلومتر", [("kompresi", 0.004)])

c = Chapter(40, 3, "زیراساس و اساس", 1.0)
SUBBASE = mat("مصالح زیراساس رودخانه ای دانه بندی شده", "متر مکعب", 220000, (8, 1.9))
BASE = mat("مصالح اساس شکسته کوهی دانه بندی شده", "متر مکعب", 330000, (8, 2.0))
for n, (what, m) in enumerate([("رودخانه ای دانه بندی شده", SUBBASE), ("کوهی شکسته دانه بندی شده", BASE)], 101):
    c.item(n, "تهیه، پخش و کوبیدن زیراساس با مصالح %s تا 100 درصد تراکم" % what, "متر مکعب",
           [(m, 1.25), ("grider", 0.015), ("ghaltak", 0.025), ("tanker", 0.02), ("loder", 0.01)])
for n, (what, extra) in enumerate([("کوهی شکسته", 1.0), ("رودخانه ای شکسته", 0.9)], 201):
    c.item(n, "تهیه، پخش و کوبیدن اساس با مصالح %s دانه بندی شده تا 100 درصد تراکم" % what, "متر مکعب",
           [(BASE, 1.25 * extra), ("grider", 0.018), ("ghaltak", 0.03), ("tanker", 0.02), ("loder", 0.01)])
c.item(301, "اضافه بها برای تثبیت اساس با سیمان به میزان 4 درصد وزنی", "متر مکعب",
       [(CEMENT, 0.08), ("grider", 0.01), ("kargar", 0.3)])
c.item(302, "اضافه بها برای تثبیت بستر با آهک به میزان 3 درصد وزنی", "متر مکعب",
       [(LIME, 0.05), ("grider", 0.01), ("kargar", 0.3)])
c.item(401, "تهیه و پخش شن و ماسه شانه راه و کوبیدن آن", "متر مکعب",
       [(SUBBASE, 1.2), ("grider", 0.02), ("ghaltak", 0.02), ("tanker", 0.015)])
c.item(402, "تهیه و اجرای بستر ماسه ای زیر جدول و کانیو", "متر مکعب", [(SAND, 1.2), ("kargar", 1.0)])
c.item(501, "اضافه بها برای حمل مصالح زیراساس و اساس تا 20 کیلومتر", "متر مکعب", [("kompresi", 0.09)])
c.star(901, "تثبیت بستر با مواد شیمیایی ویژه طبق مشخصات خصوصی", "متر مکعب")

c = Chapter(40, 4, "آسفالت گرم", 1.05)
AGG = mat("مصالح سنگی شکسته دانه بندی شده آسفالتی", "تن", 210000, (8, 1.0))
for n, (what, bit) in enumerate([("رویه (توپکا) با دانه بندی 0 تا 12.5 میلیمتر", 58),
                                 ("رویه (توپکا) با دانه بندی 0 تا 19 میلیمتر", 55),
                                 ("آستر (بیندر) با دانه بندی 0 تا 25 میلیمتر", 50),
                                 ("اساس قیری با دانه بندی 0 تا 37.5 میلیمتر", 45)], 101):
    c.item(n, "تهیه و اجرای بتن آسفالتی گرم %s با قیر 60/70" % what, "تن",
           [(AGG, 0.95), (BITUMEN, bit), (mat("سوخت مخلوط کن آسفالت (گازوییل)", "لیتر", 3500), 9),
            ("finisher", 0.006), ("ghaltak", 0.006), ("ghaltak_l", 0.006), ("kompresi", 0.03), ("kargar", 0.3)])
c.item(201, "ترمیم آسفالت حفاری ها با بتن آسفالتی گرم و کوبیدن با غلتک دستی", "تن",
       [(AGG, 0.95), (BITUMEN, 55), ("ghaltak_dasti", 0.3), ("kargar", 2.5), ("kamiunet", 0.2)])
c.item(202, "تهیه و اجرای آسفالت سرد با قیر امولسیونی", "تن",
       [(AGG, 0.94), (mat("قیر امولسیونی", "کیلوگرم", 12000, (9, 0.001)), 80), ("grider", 0.01),
        ("ghaltak", 0.008), ("kargar", 0.6)])
c.item(301, "تراشیدن آسفالت موجود با ماشین تراش به ضخامت تا 5 سانتیمتر", "متر مربع",
       [("finisher", 0.0015), ("kompresi", 0.004), ("kargar", 0.02)])
c.item(302, "اضافه بها برای آسفالت ماستیک در پل ها", "تن", [(BITUMEN, 30), ("kargar", 2.0)])
c.item(401, "تهیه و اجرای آسفالت متخلخل زهکش با قیر اصلاح شده", "تن",
       [(AGG, 0.95), (mat("قیر اصلاح شده پلیمری", "کیلوگرم", 24000, (9, 0.001)), 55), ("finisher", 0.007),
        ("ghaltak", 0.007), ("kompresi", 0.03), ("kargar", 0.35)])
c.star(901, "روسازی با مخلوط های آسفالتی ویژه طبق طرح اختلاط مصوب", "تن")

c = Chapter(40, 5, "قیرپاشی و آسفالت سطحی", 1.05)
CUTBACK = mat("قیر محلول MC-250", "کیلوگرم", 15000, (9, 0.001))
EMUL = res_by_key["قیر امولسیونی"]
c.item(101, "تهیه و پخش قیر محلول به عنوان اندود نفوذی روی سطوح اساس", "کیلوگرم",
       [(CUTBACK, 1.0, 1.03), ("ghirpash", 0.0006), ("kargar", 0.002)])
c.item(102, "تهیه و پخش قیر امولسیونی به عنوان اندود سطحی بین لایه های آسفالتی", "کیلوگرم",
       [(EMUL, 1.0, 1.03), ("ghirpash", 0.0006), ("kargar", 0.002)])
CHIP = mat("سنگدانه شکسته آسفالت سطحی", "متر مکعب", 380000, (8, 1.5))
for n, (layers, q) in enumerate([("یک لایه", 1.0), ("دو لایه", 1.8)], 201):
    c.item(n, "اجرای آسفالت سطحی %s با قیر امولسیونی و سنگدانه شکسته" % layers, "متر مربع",
           [(EMUL, 1.5 * q), (CHIP, 0.012 * q), ("ghirpash", 0.001 * q), ("ghaltak_l", 0.001 * q), ("kargar", 0.02)])
c.item(301, "اجرای اسلاری سیل به ضخامت 6 میلیمتر", "متر مربع",
       [(EMUL, 2.0), (AGG, 0.012), (CEMENT, 0.0002), ("finisher", 0.0006), ("kargar", 0.03)])
c.item(302, "اجرای چیپ سیل یک لایه روی آسفالت موجود", "متر مربع",
       [(EMUL, 1.3), (CHIP, 0.01), ("ghirpash", 0.0008), ("ghaltak_l", 0.0008)])
c.item(401, "درزگیری و ترک گیری آسفالت با ماستیک قیری", "متر طول",
       [(mat("ماستیک قیری درزگیر", "کیلوگرم", 38000), 0.4), ("kompresor", 0.01), ("kargar", 0.08)])
c.item(402, "پاکسازی سطح راه با کمپرسور پیش از قیرپاشی", "متر مربع", [("kompresor", 0.0008), ("kargar", 0.004)])

c = Chapter(40, 6, "ابنیه فنی بتنی", 1.05)
for n, (cls, kg) in enumerate([("C20", 300), ("C25", 350), ("C30", 400)], 101):
    c.item(n, "تهیه و اجرای بتن رده %s در آبروها و دیوارهای حایل" % cls, "متر مکعب", concrete(kg))
for n, d in enumerate((12, 16), 201):
    c.item(n, "تهیه و کار گذاشتن میلگرد آجدار به قطر %d میلیمتر در ابنیه فنی" % d, "کیلوگرم",
           [(REBAR[("a", d)], 1.0, 1.05), (WIRE, 0.01), ("armatur", 0.025), ("kargar", 0.015)])
for n, (what, h) in enumerate([("سطوح تخت", 1.0), ("سطوح منحنی", 1.6)], 301):
    c.item(n, "قالب بندی چوبی %s ابنیه فنی و برچیدن آن" % what, "متر مربع",
           [(TIMBER, 0.007), (NAIL, 0.15), ("ghaleb", h), ("kargar", 0.8)])
for n, (d, price) in enumerate([(60, 1500000), (80, 2300000), (100, 3300000)], 401):
    c.item(n, "تهیه و کار گذاشتن لوله بتنی مسلح به قطر %d سانتیمتر در آبروها" % d, "متر",
           [(mat("لوله بتنی مسلح %d سانتیمتری" % d, "متر", price, (10, 0.25 + d * 0.006)), 1.0),
            ("jarsaghil", 0.1), ("kargar", 1.5)])

c = Chapter(40, 7, "جدول و کانیو", 1.10)
for n, (size, price) in enumerate([("50x30x15", 95000), ("50x40x20", 130000), ("50x25x12", 75000)], 101):
    c.item(n, "تهیه و نصب جدول بتنی پیش ساخته به ابعاد %s سانتیمتر با ملات و بندکشی" % size, "متر طول",
           [(mat("جدول بتنی پیش ساخته %s" % size, "عدد", price, (10, 0.06)), 2.0)] + mortar(0.008, 0.02) +
           [("banna", 0.3), ("kargar", 0.35)])
for n, (size, price) in enumerate([("50x30x10", 70000), ("50x50x10", 105000)], 201):
    c.item(n, "تهیه و نصب کانیو بتنی پیش ساخته به ابعاد %s سانتیمتر" % size, "متر طول",
           [(mat("کانیو بتنی پیش ساخته %s" % size, "عدد", price, (10, 0.045)), 2.0)] + mortar(0.008, 0.02) +
           [("banna", 0.25), ("kargar", 0.3)])
c.item(301, "اجرای جدول بتنی درجا با قالب لغزنده", "متر طول",
       [(CEMENT, 0.022), (SAND, 0.03), (GRAVEL, 0.05), ("kargar", 0.3), ("banna", 0.1), ("betonir", 0.03)])
for n, (t, price) in enumerate([(6, 150000), (8, 175000)], 401):
    c.item(n, "تهیه و اجرای بلوک فرش بتنی به ضخامت %d سانتیمتر روی بستر ماسه" % t, "متر مربع",
           [(mat("بلوک فرش بتنی %d سانتیمتری" % t, "متر مربع", price, (10, 0.12 + t * 0.01)), 1.0, 1.03),
            (SAND, 0.05), ("banna", 0.3), ("kargar", 0.3)])

c = Chapter(40, 8, "علایم و خط کشی", 1.10)
c.item(101, "خط کشی با رنگ سرد ترافیکی و گلوله شیشه ای", "متر مربع",
       [(mat("رنگ ترافیکی سرد", "کیلوگرم", 85000), 0.7), (mat("گلوله شیشه ای", "کیلوگرم", 30000), 0.35),
        ("khatkeshi", 0.01), ("kargar", 0.05)])
c.item(102, "خط کشی با رنگ گرم ترموپلاستیک به ضخامت 3 میلیمتر", "متر مربع",
       [(mat("رنگ ترموپلاستیک", "کیلوگرم", 65000), 5.5), ("khatkeshi", 0.02), ("kargar", 0.1)])
c.item(201, "تهیه و نصب چشم گربه ای دو طرفه روی آسفالت", "عدد",
       [(mat("چشم گربه ای دو طرفه", "عدد", 95000), 1.0), (mat("چسب اپوکسی", "کیلوگرم", 280000), 0.05),
        ("kargar", 0.2)])
for n, (shape, price) in enumerate([("مثلث به ضلع 90 سانتیمتر", 2200000), ("دایره به قطر 75 سانتیمتر", 2400000),
                                    ("مستطیل 60x90 سانتیمتر", 2600000)], 301):
    c.item(n, "تهیه و نصب تابلو ترافیکی شبرنگ به شکل %s روی پایه" % shape, "عدد",
           [(mat("تابلو ترافیکی شبرنگ %s" % shape, "عدد", price), 1.0), ("kargar", 2.0)])
c.item(401, "تهیه و نصب پایه تابلو از لوله گالوانیزه با فونداسیون بتنی", "عدد",
       [(mat("پایه تابلو لوله گالوانیزه 3 متری", "عدد", 1400000, (2, 0.03)), 1.0), (CEMENT, 0.03), (SAND, 0.05),
        (GRAVEL, 0.08), ("kargar", 2.5)])
c.item(402, "پاک کردن خط کشی موجود با دستگاه", "متر مربع", [("khatkeshi", 0.03), ("kargar", 0.2)])

c = Chapter(40, 9, "گاردریل و نرده حفاظتی", 1.05)
for n, (kind, price) in enumerate([("تک موج", 1400000), ("دو موج", 1900000)], 101):
    c.item(n, "تهیه و نصب گاردریل %s گالوانیزه با پیچ و مهره و فاصله نگهدار" % kind, "متر طول",
           [(mat("گاردریل %s گالوانیزه" % kind, "متر طول", price, (2, 0.015)), 1.0), ("kargar", 0.5), ("kamiunet", 0.03)])
c.item(201, "تهیه و کوبیدن پایه گاردریل از پروفیل سیگما گالوانیزه", "عدد",
       [(mat("پایه گاردریل سیگما 2 متری", "عدد", 850000, (2, 0.022)), 1.0), ("kargar", 0.8), ("bekho", 0.1)])
c.item(202, "تهیه و نصب قطعه انتهایی گاردریل", "عدد",
       [(mat("قطعه انتهایی گاردریل", "عدد", 900000, (2, 0.012)), 1.0), ("kargar", 0.5)])
c.item(301, "تهیه و نصب نرده فلزی حفاظتی پل از لوله و پروفیل", "کیلوگرم",
       [(PROFILE, 1.0, 1.05), (ELECTRODE, 0.02), ("jush", 0.04), ("ahangar", 0.04), ("jush_m", 0.04)])
c.item(401, "تهیه و نصب نیوجرسی بتنی پیش ساخته", "متر طول",
       [(mat("نیوجرسی بتنی پیش ساخته", "متر طول", 1800000, (10, 0.9)), 1.0), ("jarsaghil", 0.1), ("kargar", 0.5)])
c.item(402, "تهیه و نصب ضربه گیر پلاستیکی پر شونده با آب", "عدد",
       [(mat("ضربه گیر پلاستیکی", "عدد", 2800000), 1.0), ("kargar", 0.5)])

c = Chapter(40, 10, "زهکشی", 1.05)
for n, (d, price) in enumerate([(110, 55000), (160, 95000), (200, 145000)], 101):
    c.item(n, "تهیه و کار گذاشتن لوله زهکش پی وی سی موجدار سوراخدار به قطر %d میلیمتر" % d, "متر",
           [(mat("لوله زهکش پی وی سی سوراخدار %d میلیمتری" % d, "متر", price, (10, 0.0008 + d * 0.000006)), 1.0, 1.03),
            ("kargar", 0.15)])
c.item(201, "تهیه و ریختن فیلتر سنگدانه ای دانه بندی شده دور لوله زهکش", "متر مکعب",
       [(GRAVEL, 1.2), ("loder", 0.01), ("kargar", 1.0)])
c.item(202, "تهیه و پهن کردن پارچه ژئوتکستایل در زهکش ها", "متر مربع",
       [(mat("پارچه ژئوتکستایل 200 گرمی", "متر مربع", 25000), 1.0, 1.1), ("kargar", 0.05)])
for n, (d, price) in enumerate([(40, 650000), (60, 1000000)], 301):
    c.item(n, "تهیه و کار گذاشتن لوله پلی اتیلن دوجداره در آبرو به قطر %d سانتیمتر" % d, "متر",
           [(mat("لوله پلی اتیلن دوجداره %d سانتیمتری" % d, "متر", price, (10, 0.005 + d * 0.0002)), 1.0),
            ("kargar", 0.5), ("bekho", 0.03)])
c.item(401, "اجرای کانال زهکش سطحی با سنگ لاشه و ملات ماسه سیمان", "متر مکعب",
       [(STONE, 1.15), (CEMENT, 0.1), (SAND, 0.35), ("banna", 3.5), ("kargar", 5.5)])

# 50 Water supply ----------------------------------------------------------------------------
discipline(5, 50, "شبکه توزیع آب")
c = Chapter(50, 1, "عملیات خاکی ترانشه لوله", 1.0)
for n, (what, h) in enumerate([("خاکی", 0.035), ("آبرفتی دج", 0.05), ("سنگی متلاشی", 0.09)], 101):
    c.item(n, "حفر ترانشه لوله با ماشین در زمین های %s تا عمق 2 متر و ریختن خاک کنار ترانشه" % what, "متر مکعب",
           [("bekho", h), ("kargar", 0.3)])
for n, (what, h) in enumerate([("خاکی", 3.2), ("آبرفتی دج", 5.8)], 201):
    c.item(n, "حفر ترانشه با دست در زمین های %s در محل تقاطع با تاسیسات" % what, "متر مکعب", [("kargar", h)])
c.item(301, "تهیه و ریختن ماسه بستر و روی لوله و کوبیدن آن", "متر مکعب", [(SAND, 1.2), ("kargar", 1.3)])
c.item(302, "پر کردن ترانشه با خاک حاصل از حفاری در قشرهای 20 سانتیمتری و کوبیدن", "متر مکعب",
       [("loder", 0.01), ("kargar", 0.8), ("ghaltak_dasti", 0.1), ("tanker", 0.01)])
c.item(401, "برش آسفالت مسیر ترانشه با دستگاه برش", "متر طول", [("boresh", 0.06), ("kargar", 0.06)])
c.item(402, "بارگیری و حمل خاک مازاد ترانشه تا فاصله 5 کیلومتر", "متر مکعب", [("loder", 0.02), ("kompresi", 0.12)])
c.item(501, "تخلیه آب ترانشه با پمپ در زمان اجرای لوله گذاری", "ساعت",
       [(mat("پمپ کفکش (اجاره ساعتی)", "ساعت", 60000), 1.0), ("kargar", 0.5)])

c = Chapter(50, 2, "لوله گذاری پلی اتیلن", 1.05)
pe = [(63, 70000), (90, 140000), (110, 210000), (125, 270000), (160, 440000), (200, 680000), (250, 1060000),
      (315, 1680000), (400, 2700000)]
for n, (d, price) in enumerate(pe, 101):
    c.item(n, "تهیه، حمل و نصب لوله پلی اتیلن فشار قوی PE100 به قطر %d میلیمتر با فشار کار 10 اتمسفر و جوش لب به لب" % d,
           "متر", [(mat("لوله پلی اتیلن PE100 قطر %d میلیمتر 10 اتمسفر" % d, "متر", price,
                        (10, 0.0003 + d * d * 0.0000035)), 1.0, 1.03),
                   ("lulekesh", 0.04 + d * 0.0006), ("komaklule", 0.04 + d * 0.0006), ("jush_pe", 0.01 + d * 0.00012)])
c.item(201, "تهیه و نصب اتصالات جوشی پلی اتیلن (سه راهی، زانویی، تبدیل)", "کیلوگرم",
       [(mat("اتصالات پلی اتیلن جوشی", "کیلوگرم", 160000, (10, 0.001)), 1.0), ("lulekesh", 0.2), ("jush_pe", 0.1)])
c.item(202, "تهیه و نصب نوار هشدار روی لوله", "متر", [(mat("نوار هشدار لوله آب", "متر", 3000), 1.0, 1.05),
                                                     ("kargar", 0.01)])

c = Chapter(50, 3, "لوله گذاری چدن داکتیل", 1.05)
for n, (d, price) in enumerate([(100, 1600000), (150, 2400000), (200, 3300000), (250, 4300000), (300, 5400000),
                                (400, 8200000)], 101):
    c.item(n, "تهیه، حمل و نصب لوله چدن داکتیل به قطر نامی %d میلیمتر با اتصال سرکاسه ای و واشر لاستیکی" % d, "متر",
           [(mat("لوله چدن داکتیل قطر %d میلیمتر" % d, "متر", price, (10, 0.012 + d * 0.00018)), 1.0, 1.02),
            ("lulekesh", 0.2 + d * 0.002), ("komaklule", 0.3 + d * 0.002), ("bekho", 0.01 + d * 0.0001)])
c.item(201, "تهیه و نصب اتصالات چدن داکتیل فلنجدار و سرکاسه ای", "کیلوگرم",
       [(mat("اتصالات چدن داکتیل", "کیلوگرم", 62000, (10, 0.001)), 1.0), ("lulekesh", 0.05), ("komaklule", 0.05)])
c.item(202, "تهیه و نصب تکیه گاه بتنی برای اتصالات", "متر مکعب", concrete(250))

c = Chapter(50, 4, "لوله گذاری فولادی", 1.05)
for n, (d, price) in enumerate([("4", 900000), ("6", 1450000), ("8", 2100000), ("10", 2900000), ("12", 3600000)], 101):
    c.item(n, "تهیه، حمل و نصب لوله فولادی با پوشش قیر و نوار به قطر %s اینچ و جوشکاری سر به سر" % d, "متر",
           [(mat("لوله فولادی درزجوش با پوشش قیر و نوار %s اینچ" % d, "متر", price,
                 (10, 0.01 + INCH[d] * 0.006)), 1.0, 1.02), (ELECTRODE, 0.06 * INCH[d]), ("jush", 0.08 * INCH[d]),
            ("lulekesh", 0.2 + 0.05 * INCH[d]), ("jush_m", 0.08 * INCH[d]), ("bekho", 0.02)])
c.item(201, "ترمیم پوشش قیر و نوار در محل جوش ها", "سر",
       [(BITUMEN, 1.5), (mat("نوار پوششی پلی اتیلن سرد", "متر مربع", 120000), 0.6), ("ayegh", 0.8)])
c.item(202, "حفاظت کاتدی لوله فولادی با آند منیزیمی", "عدد",
       [(mat("آند منیزیمی 17 پوندی با بک فیل", "عدد", 4500000), 1.0), ("teknisyan", 3), ("kargar", 4)])

c = Chapter(50, 5, "شیرآلات و اتصالات شبکه", 1.05)
for n, (d, price) in enumerate([(80, 9000000), (100, 11500000), (150, 17000000), (200, 26000000),
                                (250, 38000000), (300, 52000000)], 101):
    c.item(n, "تهیه و نصب شیر کشویی چدنی فلنجدار با نشیمنگاه لاستیکی به قطر %d میلیمتر" % d, "عدد",
           [(mat("شیر کشویی چدنی فلنجدار قطر %d میلیمتر" % d, "عدد", price, (10, 0.02 + d * 0.0004)), 1.0),
            ("lulekesh", 2 + d * 0.01), ("komaklule", 2 + d * 0.01)])
for n, (kind, price) in enumerate([("یک طرفه", 4500000), ("دو طرفه", 7500000)], 201):
    c.item(n, "تهیه و نصب شیر هوای %s با شیر قطع و وصل" % kind, "عدد",
           [(mat("شیر هوای %s" % kind, "عدد", price), 1.0), ("lulekesh", 3)])
c.item(301, "تهیه و نصب شیر آتش نشانی دو خروجی روزمینی", "عدد",
       [(mat("شیر آتش نشانی دو خروجی", "عدد", 28000000, (10, 0.15)), 1.0), ("lulekesh", 6), ("kargar", 4)])
c.item(302, "تهیه و نصب شیر فشارشکن به قطر 150 میلیمتر", "عدد",
       [(mat("شیر فشارشکن 150 میلیمتر", "عدد", 85000000, (10, 0.12)), 1.0), ("lulekesh", 8), ("teknisyan", 4)])

c = Chapter(50, 6, "انشعاب آب", 1.10)
for n, (d, price) in enumerate([("1/2", 1300000), ("3/4", 1600000), ("1", 2100000), ("1 1/2", 3400000),
                                ("2", 4800000)], 101):
    c.item(n, "اجرای انشعاب آب به قطر %s اینچ با کمربند، شیر و لوله تا 6 متر" % d, "فقره",
           [(mat("لوازم انشعاب %s اینچ (کمربند، شیر، لوله)" % d, "سری", price), 1.0), ("lulekesh", 3 + INCH[d]),
            ("kargar", 6 + 2 * INCH[d])])
for n, (d, price) in enumerate([("1/2", 1200000), ("3/4", 1500000), ("1", 2300000)], 201):
    c.item(n, "تهیه و نصب کنتور آب حجمی به قطر %s اینچ با شیر قبل و بعد کنتور" % d, "دستگاه",
           [(mat("کنتور آب %s اینچ" % d, "دستگاه", price), 1.0), ("lulekesh", 1.5)])
c.item(301, "تهیه و نصب جعبه کنتور فلزی با قفل", "عدد",
       [(mat("جعبه کنتور فلزی", "عدد", 650000), 1.0), ("banna", 1.0), ("kargar", 1.0)])
c.star(901, "اجرای انشعاب با روش حفاری افقی زیر معابر طبق دستور کار", "فقره")

c = Chapter(50, 7, "حوضچه ها و دریچه ها", 1.10)
for n, (size, vol) in enumerate([("1x1", 1.0), ("1.5x1.5", 1.8), ("2x2", 2.8)], 101):
    c.item(n, "ساخت حوضچه بتنی شیر به ابعاد داخلی %s متر با دیوار و کف بتنی" % size, "عدد",
           [(CEMENT, 0.3 * vol), (SAND, 0.45 * vol), (GRAVEL, 0.8 * vol), (REBAR[("a", 12)], 60 * vol),
            (TIMBER, 0.03 * vol), ("banna", 4 * vol), ("kargar", 10 * vol), ("ghaleb", 5 * vol), ("armatur", 2 * vol)])
for n, (d, price) in enumerate([(60, 3800000), (80, 5600000)], 201):
    c.item(n, "تهیه و نصب دریچه چدنی با قاب به قطر %d سانتیمتر" % d, "عدد",
           [(mat("دریچه چدنی با قاب قطر %d سانتیمتر" % d, "عدد", price, (10, 0.06 + d * 0.001)), 1.0),
            ("banna", 1.5), ("kargar", 1.5)])
c.item(301, "تهیه و نصب پله فلزی داخل حوضچه از میلگرد گالوانیزه", "عدد",
       [(mat("پله میلگرد گالوانیزه", "عدد", 240000, (2, 0.003)), 1.0), ("banna", 0.3)])
c.item(302, "تهیه و نصب شیر شستشو (تخلیه) در حوضچه", "عدد",
       [(mat("شیر تخلیه 80 میلیمتر", "عدد", 6500000), 1.0), ("lulekesh", 3)])

c = Chapter(50, 8, "مخازن بتنی", 1.05)
for n, (cls, kg) in enumerate([("C25", 350), ("C30", 400)], 101):
    c.item(n, "تهیه و اجرای بتن ضد آب رده %s در دیوار و کف مخزن" % cls, "متر مکعب",
           concrete(kg) + [(mat("ماده افزودنی آب بند کننده بتن", "کیلوگرم", 45000), 4.0)])
for n, d in enumerate((14, 16, 20), 201):
    c.item(n, "تهیه و کار گذاشتن میلگرد آجدار به قطر %d میلیمتر در مخزن" % d, "کیلوگرم",
           [(REBAR[("a", d)], 1.0, 1.05), (WIRE, 0.01), ("armatur", 0.024), ("kargar", 0.015)])
c.item(301, "قالب بندی فلزی دیوار مخزن و برچیدن آن", "متر مربع", [(STEELFORM, 1.0), ("ghaleb", 0.9), ("kargar", 0.7)])
c.item(302, "آب بندی داخل مخزن با پوشش سیمانی دو جزیی", "متر مربع",
       [(mat("پوشش آب بند سیمانی دو جزیی", "کیلوگرم", 55000), 3.0), ("banna", 0.4), ("kargar", 0.2)])
c.item(401, "تهیه و نصب دریچه و نردبان فلزی مخزن", "کیلوگرم",
       [(PROFILE, 1.0, 1.05), (ELECTRODE, 0.03), ("jush", 0.06), ("ahangar", 0.06), ("jush_m", 0.06)])

c = Chapter(50, 9, "آزمایش، شستشو و ضدعفونی", 1.0)
for n, (what, h) in enumerate([("تا قطر 200 میلیمتر", 0.02), ("بیش از 200 میلیمتر", 0.035)], 101):
    c.item(n, "آزمایش فشار هیدرواستاتیک خطوط لوله %s" % what, "متر",
           [(WATER, h * 0.5), ("pomp_test", h * 0.2), ("teknisyan", h * 0.3), ("kargar", h)])
for n, (what, h) in enumerate([("تا قطر 200 میلیمتر", 0.015), ("بیش از 200 میلیمتر", 0.03)], 201):
    c.item(n, "شستشو و ضدعفونی خطوط لوله %s با محلول کلر" % what, "متر",
           [(WATER, h * 2), (mat("هیپوکلریت کلسیم", "کیلوگرم", 120000), h * 0.1), ("kargar", h), ("teknisyan", h * 0.2)])
c.item(301, "آزمایش آب بندی مخزن بتنی با پر کردن و پایش تراز آب", "متر مکعب",
       [(WATER, 1.0), ("teknisyan", 0.02), ("kargar", 0.02)])
c.item(302, "ضدعفونی مخزن پس از آزمایش آب بندی", "متر مکعب",
       [(mat("هیپوکلریت کلسیم", "کیلوگرم", 120000), 0.05), ("kargar", 0.02)])
c.item(401, "نمونه برداری و آزمایش میکروبی آب شبکه", "نمونه", [("teknisyan", 2.0)])

c = Chapter(50, 10, "تجهیزات ایستگاه پمپاژ", 1.0)
for n, (kw, price) in enumerate([(15, 150000000), (30, 230000000), (55, 360000000)], 101):
    c.item(n, "تهیه و نصب الکتروپمپ سانتریفیوژ زمینی با موتور %d کیلووات روی شاسی" % kw, "دستگاه",
           [(mat("الکتروپمپ سانتریفیوژ %d کیلووات" % kw, "دستگاه", price, (10, 0.3 + kw * 0.012)), 1.0),
            ("nasab", 24 + kw * 0.4), ("barghkar", 8), ("jarsaghil", 2)])
for n, (kw, price) in enumerate([(15, 45000000), (30, 70000000)], 201):
    c.item(n, "تهیه و نصب تابلو راه انداز نرم برای پمپ %d کیلووات" % kw, "دستگاه",
           [(mat("تابلو راه انداز نرم %d کیلووات" % kw, "دستگاه", price), 1.0), ("barghkar", 16), ("teknisyan", 8)])
c.item(301, "تهیه و نصب کلکتور فولادی ایستگاه پمپاژ با فلنج ها", "کیلوگرم",
       [(PLATE, 1.0, 1.05), (ELECTRODE, 0.04), ("jush", 0.08), ("lulekesh", 0.05), ("jush_m", 0.08)])
c.item(302, "تهیه و نصب شیر یک طرفه فلنجدار 200 میلیمتر در خروجی پمپ", "عدد",
       [(mat("شیر یک طرفه فلنجدار 200 میلیمتر", "عدد", 24000000, (10, 0.1)), 1.0), ("lulekesh", 6), ("komaklule", 6)])
c.item(401, "تهیه و نصب جرثقیل سقفی دستی 3 تنی با ریل", "دستگاه",
       [(mat("جرثقیل سقفی دستی 3 تنی با ریل", "دستگاه", 95000000, (2, 0.8)), 1.0), ("nasab", 40), ("jush", 16)])
c.item(402, "تهیه و نصب فلومتر الکترومغناطیسی 200 میلیمتر", "دستگاه",
       [(mat("فلومتر الکترومغناطیسی 200 میلیمتر", "دستگاه", 210000000), 1.0), ("teknisyan", 12)])
c.star(901, "تهیه و نصب سامانه تله متری ایستگاه طبق مشخصات خصوصی", "سری")


# More items in chapters defined above.
def reopen(code, no):
    ch = Chapter.__new__(Chapter)
    ch.code, ch.no = code, no
    return ch


c = reopen(40, 6)
c.item(104, "تهیه و اجرای بتن مگر با عیار 150 کیلوگرم سیمان در کف آبروها", "متر مکعب", concrete(150))
c.item(105, "تهیه و اجرای بتن رده C35 در عرشه و تیرهای پل", "متر مکعب", concrete(450) + [("balabar", 0.1)])
c.item(501, "پر کردن درز انبساط با صفحات پلی استایرن و ماستیک", "متر طول",
       [(res_by_key["ماستیک قیری درزگیر"], 1.2), (res_by_key["صفحه پلی استایرن 5 سانتیمتری"], 0.1), ("kargar", 0.3)])
c = reopen(40, 8)
for n, (size, area) in enumerate([("1x2", 2), ("2x3", 6), ("3x4", 12)], 501):
    c.item(n, "تهیه و نصب تابلو راهنمای مسیر شبرنگ به ابعاد %s متر با اسکلت فلزی" % size, "متر مربع",
           [(mat("ورق آلومینیوم تابلو با شبرنگ درجه مهندسی", "متر مربع", 2900000), 1.0, 1.05),
            (PROFILE, 18 + area), ("jush", 0.6), ("kargar", 1.2), ("jarsaghil", 0.05)])
c = reopen(40, 10)
for n, (size, price) in enumerate([("40x60", 2600000), ("50x80", 3900000), ("60x100", 5600000)], 501):
    c.item(n, "تهیه و نصب دریچه آبگیر چدنی (گریتینگ) به ابعاد %s سانتیمتر با قاب" % size, "عدد",
           [(mat("دریچه آبگیر چدنی %s" % size, "عدد", price, (10, 0.05)), 1.0), ("banna", 1.0), ("kargar", 1.5)])
c = reopen(40, 7)
for n, (what, price) in enumerate([("موزاییک کف پیاده رو 40x40", 150000), ("سنگ فرش گرانیتی پیاده رو", 520000)], 501):
    c.item(n, "اجرای کف پیاده رو با %s و ملات ماسه سیمان" % what, "متر مربع",
           [(mat(what, "متر مربع", price, (6, 0.05)), 1.0, 1.04)] + mortar(0.012, 0.04) + [("banna", 0.8),
                                                                                            ("kargar", 0.8)])
c = reopen(50, 2)
for n, (d, price) in enumerate([(110, 150000), (160, 310000), (200, 480000), (250, 750000)], 301):
    c.item(n, "تهیه، حمل و نصب لوله پلی اتیلن PE100 به قطر %d میلیمتر با فشار کار 6 اتمسفر و جوش لب به لب" % d, "متر",
           [(mat("لوله پلی اتیلن PE100 قطر %d میلیمتر 6 اتمسفر" % d, "متر", price,
                 (10, 0.0002 + d * d * 0.0000024)), 1.0, 1.03),
            ("lulekesh", 0.04 + d * 0.0006), ("komaklule", 0.04 + d * 0.0006), ("jush_pe", 0.01 + d * 0.00012)])
c = reopen(50, 6)
for n, (d, price) in enumerate([(20, 14000), (25, 19000), (32, 28000)], 401):
    c.item(n, "تهیه و نصب لوله پلی اتیلن انشعاب به قطر %d میلیمتر با اتصالات پیچی" % d, "متر",
           [(mat("لوله پلی اتیلن انشعاب %d میلیمتر" % d, "متر", price), 1.0, 1.05), ("lulekesh", 0.08), ("kargar", 0.1)])
c = reopen(50, 7)
c.item(401, "ساخت حوضچه آجری شیر هوا به ابعاد داخلی 80x80 سانتیمتر با اندود داخلی", "عدد",
       [(BRICK, 0.35)] + mortar(0.09, 0.35) + [("banna", 6), ("komakbanna", 7)])
c = reopen(50, 3)
for n, (d, price) in enumerate([(100, 950000), (150, 1500000), (200, 2100000)], 301):
    c.item(n, "تهیه و نصب وصاله تعمیری چدنی برای لوله به قطر %d میلیمتر" % d, "عدد",
           [(mat("وصاله تعمیری چدنی %d میلیمتر" % d, "عدد", price, (10, 0.01 + d * 0.0001)), 1.0),
            ("lulekesh", 1.5), ("kargar", 1.5)])
c = reopen(30, 9)
c.item(501, "تهیه و نصب کابلشو پرسی و سرسیم برای کابل فشار متوسط", "سری",
       [(mat("کابلشو پرسی مسی فشار متوسط", "عدد", 160000), 3.0), ("barghkar", 1.0)])
c = reopen(20, 5)
c.item(601, "تهیه و نصب کلکتور گرمایش از کف با شیرهای تنظیم", "دستگاه",
       [(mat("کلکتور گرمایش از کف 8 خروجی", "دستگاه", 6500000), 1.0), ("nasab", 3.0)])
for n, d in enumerate((16, 20), 602):
    c.item(n, "تهیه و نصب لوله پکس گرمایش از کف به قطر %d میلیمتر روی عایق" % d, "متر",
           [(mat("لوله پکس %d میلیمتر" % d, "متر", 22000 + d * 1000), 1.0, 1.05), ("nasab", 0.05), ("kargar", 0.03)])

# User-defined lists: a row each, no chapters or items.
for i, code in enumerate((91, 92, 93, 94), 6):
    discipline(i, code, "فهرست بهای کاربر %d" % (code - 90))

# Related items: an item measured together with the items that usually go with it.
RELATED = [
    # concrete with its formwork and rebar
    (10050103, [10060101, 10070201, 10070204]), (10050104, [10060102, 10070205]),
    (10050105, [10060104, 10070206, 10050301]), (10050201, [10060201, 10070204]),
    (10050202, [10060203, 10070206, 10050302]),
    # walls with their plaster and paint
    (10080103, [10100102, 10100301]), (10090103, [10100101, 10130101]), (10090203, [10100102]),
    (10100301, [10100303, 10130101]),
    # excavation with its disposal
    (10030201, [10030401, 10020303]), (10020101, [10020401, 10020302]),
    # mechanical
    (20010103, [20090103]),
    (20010106, [20090105, 20040201]), (20050101, [20050201]), (20060102, [20060202, 20060301]),
    # electrical
    (30010105, [30070103]), (30050101, [30020201]), (30050105, [30050201, 30010101]),
    (30080101, [30080302, 30080201]),
    # roads
    (40040101, [40050102, 40030201]), (40040103, [40050101]), (40070101, [40030402]),
    (40020201, [40020302]),
    # water supply
    (50020105, [50010101, 50010301, 50010302, 50090101, 50020202]),
    (50020107, [50010101, 50010301, 50090102]), (50030103, [50010102, 50090101, 50030201]),
    (50060102, [50060202, 50060301]), (50080101, [50080202, 50080301, 50090301]),
]


def build_rels():
    rows = []
    for main, dets in RELATED:
        assert main in item_by_code, main
        for k, det in enumerate(dets, 1):
            assert det in item_by_code, det
            rows.append((main, det, k))
    return rows


# ---------------------------------------------------------------------------------------
# Prices per year.

def item_prices(it):
    if it["star"]:
        return {y: 0 for y in YEARS}
    ch = next(x for x in chapters if x["FaharesId"] == it["FaharesId"] and x["ChapterNo"] == it["ChapterNo"])
    code = it["MasterItem"]
    p = {94: round_price(analysed_price(it["recipe"]) * (0.97 + 0.06 * unit_noise("p94-%d" % code)))}
    for y in (95, 96):
        jitter = 1 + 0.01 * (unit_noise("p%d-%d" % (y, code)) - 0.5)
        p[y] = max(p[y - 1] + 1, round_price(p[y - 1] * ch["rise"][y] * jitter))
    return p


# ---------------------------------------------------------------------------------------
# The demo project's measurement rows (year 95, disciplines 10, 20, 30).

DEMO_DISCIPLINES = (10, 20, 30)
NOTES = {
    (10, 1): ["ساختمان قدیمی نگهبانی", "دیوار محوطه قدیمی"],
    (10, 2): ["فونداسیون محور A تا D", "کانال تاسیسات", "چاهک آسانسور"],
    (10, 4): ["کرسی چینی", "دیوار محوطه"],
    (10, 5): ["فونداسیون محور A تا D", "شناژ و کرسی", "ستون های طبقه همکف", "سقف طبقه همکف", "سقف طبقه اول",
              "راه پله"],
    (10, 8): ["دیوارهای طبقه همکف", "دیوارهای طبقه اول", "جان پناه بام", "دیوار محوطه"],
    (10, 10): ["دیوارهای طبقه همکف", "دیوارهای طبقه اول", "سرویس های بهداشتی", "نمای شمالی", "نمای جنوبی",
               "بام", "راهرو و راه پله"],
    (10, 14): ["اسکلت فلزی طبقه همکف", "اسکلت فلزی طبقه اول", "نرده راه پله", "در و پنجره ها"],
    (20, 0): ["موتورخانه", "رایزر آب سرد و گرم", "طبقه همکف", "طبقه اول", "سرویس های بهداشتی", "آشپزخانه", "بام"],
    (30, 0): ["تابلو اصلی", "طبقه همکف", "طبقه اول", "راهرو و راه پله", "روشنایی محوطه", "موتورخانه", "بام"],
}


def notes_for(it):
    """Where in the building an item's work was measured, by the chapter groups above."""
    if it["FaharesId"] != 10:
        return NOTES[(it["FaharesId"], 0)]
    first = max(k for (d, k) in NOTES if d == 10 and k <= it["ChapterNo"])
    return NOTES[(10, first)]


def measures(unit, rnd):
    """Realistic measures (no, length, width, height, weight, quantity) for one row of a unit."""
    def r(a, b, step=0.05):
        return round(a + (b - a) * rnd(), 2) // step * step

    def q(x):
        return round(x, 2)
    if unit in ("متر مکعب",):
        return (float(int(1 + 6 * rnd())), q(r(2, 14)), q(r(0.3, 1.5)), q(r(0.2, 1.2)), 0.0, 0.0)
    if unit in ("متر مربع",):
        return (float(int(1 + 4 * rnd())), q(r(2, 18)), 0.0, q(r(1, 3.2)), 0.0, 0.0)
    if unit in ("متر", "متر طول", "نقطه"):
        if unit == "نقطه":
            return (float(int(4 + 30 * rnd())), 0.0, 0.0, 0.0, 0.0, 0.0)
        return (float(int(1 + 4 * rnd())), q(r(3, 45)), 0.0, 0.0, 0.0, 0.0)
    if unit == "کیلوگرم":
        return (0.0, 0.0, 0.0, 0.0, 0.0, float(int(120 + 3500 * rnd())))
    if unit in ("متر مکعب-کیلومتر", "تن-کیلومتر", "تن"):
        return (0.0, 0.0, 0.0, 0.0, 0.0, float(int(20 + 400 * rnd())))
    # counted units: عدد، دستگاه، پره، سری، حلقه، سر ...
    return (float(int(1 + 12 * rnd())), 0.0, 0.0, 0.0, 0.0, 0.0)


def demo_rows():
    state = [0]

    def rnd():
        state[0] += 1
        return unit_noise("demo-%d" % state[0])
    candidates = {d: [it for it in items if it["FaharesId"] == d and not it["star"] and not
                      (d == 10 and it["ChapterNo"] == 15)] for d in DEMO_DISCIPLINES}
    rows = []
    plan = [  # (statement, place, discipline, rows)
        (1, 1, 10, 40), (1, 2, 10, 20), (1, 3, 10, 15), (1, 1, 20, 10),
        (2, 1, 10, 35), (2, 2, 10, 15), (2, 1, 20, 25), (2, 2, 20, 10), (2, 1, 30, 15),
        (3, 1, 10, 20), (3, 3, 10, 20), (3, 1, 20, 20), (3, 1, 30, 25), (3, 2, 30, 10), (3, 3, 30, 10),
    ]
    for stmt, place, disc, count in plan:
        pool = candidates[disc]
        for _ in range(count):
            it = pool[int(rnd() * len(pool))]
            p = measures(it["UnitName"], rnd)
            n = list(p)
            k = list(p)
            roll = rnd()
            if roll < 0.12:      # the supervisor cut a dimension; the employer follows him
                idx = next(i for i in (1, 5, 0) if n[i] != 0)
                n[idx] = round(n[idx] * 0.9, 2)
                k = list(n)
            elif roll < 0.17:    # the employer's own cut
                idx = next(i for i in (1, 5, 0) if k[i] != 0)
                k[idx] = round(k[idx] * 0.95, 2)
            notes = notes_for(it)
            rows.append(dict(Item=it["MasterItem"], PlaceId=place, SoratvaziyatID=stmt,
                             Notify=notes[int(rnd() * len(notes))], P=p, N=n, K=k))
    for i, row in enumerate(rows, 1):
        row["Row"] = i
    return rows


# ---------------------------------------------------------------------------------------
# Output

def fmt(v):
    if isinstance(v, float):
        s = ("%.6f" % v).rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return v


def write_csv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        for row in rows:
            w.writerow([stored(x) if isinstance(x, str) else fmt(x) for x in row])


def main():
    units = sorted({r["Unit"] for r in resources.values()} | {it["UnitName"] for it in items})
    unit_id = {u: i for i, u in enumerate(units, 1)}
    P = lambda name: os.path.join(PRICELIST_DIR, name)

    write_csv(P("fahares.csv"), ["ID", "Name", "Code"], [(d["ID"], d["Name"], d["Code"]) for d in disciplines])
    write_csv(P("chapters.csv"), ["ID", "FaharesId", "ChapterNo", "ChapterName", "CCode", "ZaribPayeKar"],
              [(c["ID"], c["FaharesId"], c["ChapterNo"], c["ChapterName"], c["CCode"], float(c["ZaribPayeKar"]))
               for c in chapters])
    rows = []
    for it in sorted(items, key=lambda x: x["MasterItem"]):
        p = item_prices(it)
        rows.append((it["MasterItem"], it["FaharesId"], it["ChapterNo"], it["Desc"], it["UnitName"],
                     p[94], p[95], p[96], 1 if it["star"] else 0))
    write_csv(P("items.csv"), ["MasterItem", "FaharesId", "ChapterNo", "Desc", "UnitName", "phi94", "phi95", "phi96",
                               "IsStarPriceItem"], rows)
    write_csv(P("units.csv"), ["ID", "UnitName"], [(unit_id[u], u) for u in units])
    write_csv(P("rescategory.csv"), ["id", "name"], CATEGORIES)
    write_csv(P("res.csv"), ["Code", "Desc", "Unit", "Category", "phi94", "phi95", "phi96"],
              [(r["Code"], r["Desc"], unit_id[r["Unit"]], r["Category"], res_price(r["Code"], 94),
                res_price(r["Code"], 95), res_price(r["Code"], 96)) for r in sorted(resources.values(), key=lambda r: r["Code"])])
    rows = []
    for it in sorted(items, key=lambda x: x["MasterItem"]):
        if it["published"]:
            for code, qty, coef in it["recipe"]:
                rows.append((it["MasterItem"], code, float(round(qty, 5)), float(coef)))
    write_csv(P("itemres.csv"), ["Item", "ResCode", "Qty", "Coef"], rows)

    write_csv(P("hamlmaterials.csv"), ["MaterialCode", "CatId", "Name", "Unit"],
              [(code, str(cat), name, "تن") for code, name, cat, _ in HAUL_MATERIALS])
    rows = []
    for it in sorted(items, key=lambda x: x["MasterItem"]):
        for code, qty, coef in it["recipe"]:
            haul = resources[code]["haul"]
            if haul:
                rows.append((it["MasterItem"], haul[0], fmt(float(round(qty, 5))), fmt(float(haul[1])), fmt(float(coef)), "1",
                             resources[code]["Desc"]))
    write_csv(P("itemhaml.csv"), ["Item", "MaterialCode", "C1", "C2", "C3", "C4", "L1"], rows)
    rows = []
    for cat in sorted(HAUL_CATEGORY_NAMES):
        main = 1 if cat in (1, 4) else 0
        for b, (lo, hi, _) in enumerate(BANDS):
            rows.append((cat, HAUL_ITEMS[(cat, b)], 1.0, main, float(lo), float(hi)))
    write_csv(P("hamlformul.csv"), ["CatId", "ITEM", "UNITCOEF", "IsMainMaterial", "DisMin", "DisMax"], rows)
    write_csv(P("rels.csv"), ["detSort", "masterItemMain", "masterItemDet"],
              [(str(k), main, det) for main, det, k in build_rels()])

    demo = demo_rows()
    write_csv(os.path.join(DEMO_DIR, "rizmetre.csv"),
              ["Row", "Item", "PlaceId", "SoratvaziyatID", "Notify",
               "noP", "lengthP", "widthP", "heightP", "WeightP", "QuantityP",
               "noN", "lengthN", "widthN", "heightN", "WeightN", "QuantityN",
               "noK", "lengthK", "widthK", "heightK", "WeightK", "QuantityK"],
              [[r["Row"], r["Item"], r["PlaceId"], r["SoratvaziyatID"], r["Notify"]] +
               [float(x) for x in r["P"]] + [float(x) for x in r["N"]] + [float(x) for x in r["K"]] for r in demo])

    write_csv(os.path.join(DEMO_DIR, "disciplines.csv"), ["Code", "Name", "FaharesId"],
              [(d["Code"], d["Name"], d["ID"]) for d in disciplines if d["Code"] in DEMO_DISCIPLINES])
    write_csv(os.path.join(DEMO_DIR, "chapters.csv"), ["ProjFaharesId", "ChapterNo", "ChapterName"],
              [(c["FaharesId"], c["ChapterNo"], c["ChapterName"]) for c in chapters
               if c["FaharesId"] in DEMO_DISCIPLINES])

    per_disc = {}
    for it in items:
        per_disc[it["FaharesId"]] = per_disc.get(it["FaharesId"], 0) + 1
    print("items %d %s, chapters %d, resources %d, demo rows %d" %
          (len(items), per_disc, len(chapters), len(resources), len(demo)))


if __name__ == "__main__":
    main()
