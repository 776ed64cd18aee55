/*
 * Reads named project parameters through TMDM::GetProjParam and parses the text with TypedNumber.
 * A value that does not parse produces a message naming the caption and the value, and an empty
 * result. overhead accepts any number and turns 0 into 1.3, while both site-equipment sums must
 * parse as whole numbers.
 */
#include "analysis/AnalysisParameters.h"

#include "data/TMDM.h"
#include "util/Prompter.h"
#include "util/TypedNumber.h"


const QString AnalysisParameters::OverheadName = QStringLiteral("ZaribBalasari");
const QString AnalysisParameters::SiteEquipmentOfOfferName = QStringLiteral("TajhizMaghtu");
const QString AnalysisParameters::SiteEquipmentName = QStringLiteral("TajhizMaghtuForBaravord");

namespace {

const QString OverheadCaption = QStringLiteral("ضریب بالاسری");
const QString SiteEquipmentOfOfferCaption = QStringLiteral("مبلغ مقطوع تجهيز و برچيدن کارگاه (پيشنهادي)");
const QString SiteEquipmentCaption = QStringLiteral("مبلغ مقطوع تجهيز و برچيدن کارگاه (برآورد)");

QString read(TMDM &mdm, const QString &name, const QString &caption)
{
    QString value;
    mdm.GetProjParam(name, caption, value);
    return value;
}

void refuse(const QString &caption, const QString &value, const QString &form)
{
    // The message names the parameter's caption, the form it should have and the text actually
    // stored.
    Prompter::instance().message(QStringLiteral("مقدار پارامتر «") + caption + QStringLiteral("» ") + form
                                 + QStringLiteral(" نيست: «") + value + QStringLiteral("»"));
}

std::optional<qint64> wholeNumber(TMDM &mdm, const QString &name, const QString &caption)
{
    const QString value = read(mdm, name, caption);
    // With whole set, a fractional text fails to parse, so the cast to qint64 drops no fraction.
    const std::optional<double> n = TypedNumber::read(value, {.whole = true});
    if (!n) {
        refuse(caption, value, QStringLiteral("عدد صحيح"));
        return std::nullopt;
    }
    return qint64(*n);
}

} // namespace

std::optional<double> AnalysisParameters::overhead(TMDM &mdm)
{
    const QString value = read(mdm, OverheadName, OverheadCaption);
    const std::optional<double> zb = TypedNumber::read(value);
    if (!zb) {
        refuse(OverheadCaption, value, QStringLiteral("عدد"));
        return std::nullopt;
    }
    // A stored 0 gives 1.3, and any other number, such as 1.25, is returned as it is.
    return *zb == 0 ? 1.3 : *zb;
}

std::optional<qint64> AnalysisParameters::siteEquipment(TMDM &mdm)
{
    return wholeNumber(mdm, SiteEquipmentName, SiteEquipmentCaption);
}

std::optional<qint64> AnalysisParameters::siteEquipmentOfOffer(TMDM &mdm)
{
    return wholeNumber(mdm, SiteEquipmentOfOfferName, SiteEquipmentOfOfferCaption);
}

void AnalysisParameters::touchSiteEquipment(TMDM &mdm)
{
    // The value is discarded; only the read through GetProjParam matters.
    read(mdm, SiteEquipmentName, SiteEquipmentCaption);
}
