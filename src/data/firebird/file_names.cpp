/*
 * Switches the process's character type locale to C.UTF-8 unless its character set is UTF-8
 * already.
 */
#include "data/firebird/file_names.h"

#include <clocale>
#include <langinfo.h>
#include <string_view>

namespace velvora::firebird {

void UseUtf8FileNames()
{
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8")
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace velvora::firebird
