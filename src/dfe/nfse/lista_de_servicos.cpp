/*
 * Turns the code of a service into its description, from a sorted table built in or from the
 * user's text file, and brings the codes that documents write in different ways to one form.
 * CodigoDoItemDaLista does that normalising, and ItemListaServicoDoModelo adds the dot on top of
 * it.
 */
#include "dfe/nfse/lista_de_servicos.h"

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"

#include <algorithm>

namespace velvora::nfse {
namespace {

struct Subitem {
    int chave; ///< item x 100 + sub-item
    const char* descricao;
};

constexpr Subitem lista[] = {
#include "dfe/nfse/lista_de_servicos.inc"
};
static_assert(std::size(lista) == 198);
// The lookup below is a binary search, which would miss entries if a new line were added out of
// order.
static_assert(std::ranges::is_sorted(lista, {}, &Subitem::chave));

} // namespace

QString CodServicoToDescricao(const QString& codigo)
{
    bool numero = false;
    const int chave = codigo.toInt(&numero, 10);
    const Subitem* subitem = std::ranges::lower_bound(lista, numero ? chave : 0, {}, &Subitem::chave);
    // lower_bound gives the first key not below the one sought, so the key must still be compared:
    // 100 lands on 101 and gets no description.
    return subitem != std::end(lista) && numero && subitem->chave == chave ? subitem->descricao : "";
}

QString ObterDescricaoServicoArquivo(const QString& pasta, const QString& codigo)
{
    const QString arquivo = JuntarCaminho(pasta, "TabServicos.txt");
    if (codigo.isEmpty() || !QFile::exists(arquivo))
        return {};
    // Read at every call, so that a line the user has just written counts at once.
    for (QString linha : SepararLinhas(DecodificarDetectando(LerArquivo(arquivo)))) {
        if (const qsizetype posicao = linha.indexOf(codigo); posicao >= 0) {
            if (const QString descricao = linha.remove(posicao, codigo.size()).trimmed(); !descricao.isEmpty())
                return descricao;
        }
    }
    return {};
}

QString CodigoDoItemDaLista(QStringView lido)
{
    const QString digitos = SomenteNumeros(lido);
    if (digitos.isEmpty())
        return {};
    const qint64 numero = digitos.toLongLong(); // 0 when too long to be a number, like any non-code
    // A number under 100 is an item alone: 7 becomes 701, then "0701"; 101 becomes "0101".
    return ZerosEsquerda(numero < 100 ? numero * 100 + 1 : numero, 4);
}

QString ItemListaServicoDoModelo(QStringView lido, TnfseProvedor provedor)
{
    const QString codigo = CodigoDoItemDaLista(lido);
    if (codigo.isEmpty() || Perfil(provedor).Transacoes.ItemSemPonto)
        return codigo;
    return codigo.left(2) + '.' + codigo.mid(2);
}

} // namespace velvora::nfse
