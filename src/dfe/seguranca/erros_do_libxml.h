// libxml2's errors said in Portuguese, each with the place in the document where it was found. An error that has
// no sentence here keeps its number and the library's own text, so that nothing of it is lost. Private to this folder.
#pragma once

#include <QString>

#include <libxml/xmlerror.h>

namespace velvora::dfe::libxml {

/// "Linha 3, coluna 17: há conteúdo depois do fim do documento." A schema's verdict names the element in place of
/// the column: "Linha 4, elemento xNome: o valor tem 61 caracteres, e o máximo é 60."
QString EmPortugues(const xmlError& erro);

} // namespace velvora::dfe::libxml
