// libxml2's errors said in Portuguese, each with the place in the document where it was found. An error that has
// no sentence of its own is said by a general one that keeps its number. Private to this folder.
#pragma once

#include <QString>

#include <libxml/xmlerror.h>

#include <utility>

namespace velvora::dfe::libxml {

/// Where a text that the library read alone lies in the file that holds it, each line and column from 1: the place
/// in the file (`linha`, `coluna`) of a place in the text (`linhaNoTexto`, `colunaNoTexto`), by default its first
/// character. Another place of the text's is as far from it, so a text whose first tag was given more than the file
/// has (the namespaces that it inherited) is placed by where that tag ends in each.
struct Origem {
    int linha = 1, coluna = 1;
    int linhaNoTexto = 1, colunaNoTexto = 1;

    /// The file's line and column of the text's.
    std::pair<int, int> NoArquivo(int linhaDoTexto, int colunaDoTexto) const
    {
        if (linhaDoTexto == linhaNoTexto)
            return {linha, coluna + colunaDoTexto - colunaNoTexto};
        return {linha + linhaDoTexto - linhaNoTexto, colunaDoTexto};
    }
};

/// "Linha 3, coluna 17: há conteúdo depois do fim do documento." A schema's verdict names the element, and the
/// attribute when it is one, after the place: "Linha 4, coluna 22, elemento xNome: o valor tem 61 caracteres, e o
/// máximo é 60." A verdict on a tree, which knows no columns, gives the line alone.
QString EmPortugues(const xmlError& erro, Origem origem = {});

} // namespace velvora::dfe::libxml
