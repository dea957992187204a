// libxml2's errors said in Portuguese, each with the place in the document where it was found. An error that has
// no sentence of its own is said by a general one that keeps its number. Private to this folder.
#pragma once

#include <QString>

#include <libxml/xmlerror.h>

namespace velvora::dfe::libxml {

/// Line and column, each from 1, of a text's first character in the file that holds it.
struct Origem {
    int linha = 1, coluna = 1;
};

/// "Linha 3, coluna 17: há conteúdo depois do fim do documento." A schema's verdict names the element in place of
/// the column: "Linha 4, elemento xNome: o valor tem 61 caracteres, e o máximo é 60."
/// `origem` is where the text that the library read alone begins in its file, so that the places are the file's.
QString EmPortugues(const xmlError& erro, Origem origem = {});

} // namespace velvora::dfe::libxml
