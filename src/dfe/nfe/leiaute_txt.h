// The records of a note's TXT form. The generator fills them from the same groups and fields as the XML.
#pragma once

#include <QStringList>

namespace velvora::nfe {

/// The templates of "1.10", "2.00" or "3.10". Other versions have no TXT form and give none.
QStringList MontarLayoutTXT(const QString& versao);

} // namespace velvora::nfe
