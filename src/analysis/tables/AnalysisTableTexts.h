/*
 * Holds every printed text of the analysis tables and their menu entries as inline constants, so
 * each header and title has exactly one definition shared by every file that includes it. The
 * builders and the menu compare and print these strings as they stand, so none may be reworded,
 * trimmed or normalised.
 */
#pragma once

#include <QString>

// The printed texts of the analysis tables and their menu commands, letter for letter as the
// users know them.
namespace AnalysisTableTexts {

// The double space inside this text is part of it and must be kept, as in ChapterTotalRegional and
// UnitOfItem.
inline const QString MenuEstimates = QStringLiteral("گزارشات  برآورد");
inline const QString MenuEstimate = QStringLiteral("برآورد");
inline const QString MenuEstimateChapterSummary = QStringLiteral("خلاصه رشته");
inline const QString MenuEstimateSummary = QStringLiteral("خلاصه کل");
inline const QString MenuAnalysis = QStringLiteral("گزارشات آنالیز");
inline const QString MenuTable1 = QStringLiteral("جدول 1");
inline const QString MenuTable2 = QStringLiteral("جدول 2");
inline const QString MenuTable3 = QStringLiteral("جدول 3");
inline const QString MenuTable4 = QStringLiteral("جدول 4");
inline const QString MenuTable5 = QStringLiteral("جدول 5");
inline const QString MenuAnalysisSummary = QStringLiteral("خلاصه آنالیز");
inline const QString MenuTableAlef = QStringLiteral("جدول الف");
inline const QString MenuTableB = QStringLiteral("جدول ب");
inline const QString MenuTableP = QStringLiteral("جدول پ");
inline const QString MenuTable4Estimate = QStringLiteral("جدول4 برآورد");
inline const QString CurrentRowReport = QStringLiteral("گزارش رديف جاري");
inline const QString TitleEstimate = QStringLiteral("برآورد");
inline const QString TitleEstimateChapterSummary = QStringLiteral("خلاصه فصل برآورد");
inline const QString TitleEstimateSummary = QStringLiteral("خلاصه کل برآورد");
inline const QString TitleTable1 = QStringLiteral("جدول 1- ردیف های مورد استفاده در فهارس به ترتیب نزولی بهای کل ردیف");
inline const QString TitleTable2 = QStringLiteral("جدول 2- ردیفهایی که در مجموع حداقل حائز 65 درصد مبلغ برآورد هزینه کل کار هستند");
inline const QString TitleTable3 = QStringLiteral("جدول 3");
inline const QString TitleTable4 = QStringLiteral("جدول 4");
inline const QString SubtitleTable4 = QStringLiteral("مقایسه مبلغ پیشنهادی پیمانکار با مبلغ برآورد بر حسب هر رشته و کل کار");
inline const QString TitleTable5 = QStringLiteral("جدول 5");
inline const QString SubtitleTable5 = QStringLiteral("تجزیه بهای اقلام کار");
inline const QString TitleAnalysisSummary = QStringLiteral("خلاصه آناليز");
inline const QString TitleTableAlef = QStringLiteral("جدول الف");
inline const QString TitleTableB = QStringLiteral("جدول ب");
inline const QString TitleTableP = QStringLiteral("جدول پ");
inline const QString SubtitleTableP = QStringLiteral("مبلغ پیشنهادی برای هر رشته، تجهیز و برچیدن کارگاه و ضریب پیشنهادی کل");
inline const QString NoteCoefficients = QStringLiteral("توضیح: بهای واحد ردیف ها با احتساب ضرایب فهرست بها ، بجز ضریب بالاسری و هزینه تجهیز و برچیدن کارگاه میباشد.");
inline const QString NoteAnalysisSummary = QStringLiteral("توجه :با ضريب تجهيز، بالاسري اعمال نشده است");
// The leading and trailing spaces are kept because this text is joined directly to other text, as
// are ItemOfList and UnitOfItem.
inline const QString DisciplineOfList = QStringLiteral(" فهرست بهاي ");
inline const QString HeadUnitPriceSpaced = QStringLiteral("بهاي و احد");
// The colon at the start is part of the printed text, as in the other total lines.
inline const QString ChapterTotal = QStringLiteral(":جمع فصل");
inline const QString HeadBase = QStringLiteral("پايه");
inline const QString HeadNonBase = QStringLiteral("غير پايه");
inline const QString HeadBaseAndNonBase = QStringLiteral("پايه و غير پايه");
inline const QString HeadNonBaseShare = QStringLiteral("درصد رديف هاي غير پايه به جمع کل رديف ها");
inline const QString ChapterTotalRegional = QStringLiteral(":جمع فصل  با اعمال ضريب منطقه اي");
inline const QString GrandTotal = QStringLiteral(":جمع کل");
inline const QString HeadPriceList = QStringLiteral("فهرست بها");
inline const QString HeadChapterTitle = QStringLiteral("عنوان فصل");
inline const QString HeadItemDesc = QStringLiteral("شرح آیتم");
inline const QString HeadShareOfEstimate = QStringLiteral("درصد بهاي رديف نسبت به برآورد کل");
inline const QString BandChapterEstimates = QStringLiteral("برآوردهای فصل");
inline const QString HeadShareOfDiscipline = QStringLiteral("درصد برآورد فصل به برآورد رشته");
inline const QString HeadRows = QStringLiteral("تعداد رديفها");
inline const QString HeadAnalRows = QStringLiteral("تعداد رديفهايي که تحزيه لازم دارند");
inline const QString HeadOffered = QStringLiteral("مبلغ پيشنهادي پيمانکار");
inline const QString BandContractorRatio = QStringLiteral("درصد پيشنهادي پيمانکار");
inline const QString HeadExtra = QStringLiteral("اضافه");
inline const QString HeadDiscount = QStringLiteral("تخفيف");
inline const QString LineOffered = QStringLiteral("پيشنهادي");
inline const QString HeadDiscipline = QStringLiteral("رشته");
inline const QString BandChapters = QStringLiteral("جمع فصلها");
inline const QString HeadShareOfTotal = QStringLiteral("درصد نسبت به برآورد کل");
inline const QString BlockSiteEquipment = QStringLiteral("هزينه تجهيز و برچيدن کارگاه");
inline const QString BlockOverhead = QStringLiteral("هزينه بالاسري");
inline const QString BlockTotal = QStringLiteral("جمع برآورد کل");
inline const QString ItemOfList = QStringLiteral(" آيتم فهرست بها ");
inline const QString UnitOfItem = QStringLiteral(" واحد  :  ");
inline const QString HeadResources = QStringLiteral("شرح منابع");
inline const QString ResourceTotal = QStringLiteral("مبلغ برآورد منبع ");
inline const QString FooterItem = QStringLiteral("آيتم");
inline const QString FooterOffered = QStringLiteral("بهای واحد پیشنهادی پیمانکار");
inline const QString FooterConsultant = QStringLiteral("بهای واحد برآورد مشاور");
inline const QString FooterCoefficient = QStringLiteral("ضریب");
inline const QString Plus = QStringLiteral("+");
inline const QString Minus = QStringLiteral("-");
inline const QString HeadOfferedWithoutOverhead = QStringLiteral("جمع فصلها بدون ضريب بالاسري");
inline const QString BandCoefficients = QStringLiteral("ضرايب");
inline const QString HeadOverhead = QStringLiteral("بالاسري");
inline const QString HeadSiteEquipment = QStringLiteral("تجهيز");
inline const QString HeadAdjustment = QStringLiteral("تعديل تقريبي");
inline const QString HeadWithCoefficients = QStringLiteral("مبلغ با ضرايب");
inline const QString HeadChapterRegional = QStringLiteral("مبلغ فصل با ضریب منطقه ای");
inline const QString HeadChapterAllCoefficients = QStringLiteral("مبلغ فصل پس از اعمال تمامی ضرایب");
inline const QString HeadOfferedAllCoefficients = QStringLiteral("مبلغ پيشنهادي پيمانکار با احتساب تمامی ضرایب و هزینه های مورد نظر");
// HeadPartCoefficient and HeadPartCoefficientB differ only in the form of some letters, as do
// HeadOfferedAllCosts and HeadOfferedAllCostsP. Each is kept because each table prints its own
// form.
inline const QString HeadPartCoefficient = QStringLiteral("ضریب پیشنهادی جزء");
inline const QString LineSiteEquipment = QStringLiteral("تجهيز و برچيدن کارگاه");
inline const QString HeadTitle = QStringLiteral("عنوان");
inline const QString HeadSiteEquipmentEstimate = QStringLiteral("مبلغ برآورد تجهيز و برچيدن کارگاه");
inline const QString HeadOfferedAllCosts = QStringLiteral("مبلغ پيشنهادي با احتساب تمامي ضرايب و هزينه هاي مورد نظر");
inline const QString HeadPartCoefficientB = QStringLiteral("ضريب پيشنهادي جزء");
// Written as text in the same shape plain(100, 2) gives, so it lines up with the computed
// percentages.
inline const QString Hundred = QStringLiteral("100.00");
inline const QString HeadCoefficientProduct = QStringLiteral("حاصلضرب ضرايب");
inline const QString HeadDisciplineAllCoefficients = QStringLiteral("مبلغ رشته پس از اعمال تمامي ضرايب");
inline const QString HeadOfferedAllCostsP = QStringLiteral("مبلغ پيشنهادي پيمانکار با احتساب تمامي ضرايب و هزينه هاي مورد نظر");
inline const QString LineTotalCoefficient = QStringLiteral("ضرايب پيشنهادي کل");
// Copied from TitleEstimate. Both are inline variables in this one header, and TitleEstimate is
// defined earlier, so it is initialised first.
inline const QString LineEstimate = TitleEstimate;
// The total of every page of a summary, at its end.
inline const QString GrandTotalAllPages = QStringLiteral(":جمع کل همه صفحات");

} // namespace AnalysisTableTexts
