/*
 * Implements the pieces the layout writers share. The document, RPS and tax groups are handed to
 * common layout descriptions bound to the same generator, while the service description is split,
 * filtered and joined here before it is written.
 */
#include "dfe/nfse/escritores/escrita.h"

#include "dfe/nfse/leiaute/leiaute_nfse.h"

#include "dfe/xml/texto_xml.h"

#include <QRegularExpression>

namespace velvora::nfse {

QString AtributoXml(QStringView nome, QStringView valor)
{
    return ' ' + nome.toString() + "=\"" + EscaparXml(valor) + '"';
}

bool EhCnpj(const QString& documento)
{
    return SomenteNumeros(documento).size() > 11;
}

void Escrita::CpfCnpj(QByteArrayView id, const QString& documento) const
{
    // The layout description works on a local copy, so the caller's constant value stays
    // untouched; the methods below do the same.
    QString escrito = documento;
    DescreverCpfCnpj(dfe::Leiaute(gerador_), id, escrito);
}

void Escrita::IdentificacaoRps(const TIdentificacaoRps& rps) const
{
    TIdentificacaoRps escrito = rps;
    DescreverIdentificacaoRps(dfe::Leiaute(gerador_), escrito);
}

void Escrita::RpsSubstituido(const TIdentificacaoRps& rps) const
{
    TIdentificacaoRps escrito = rps;
    DescreverRpsSubstituido(dfe::Leiaute(gerador_), escrito);
}

void Escrita::ImpostosFederais(const Currency (&impostos)[5], Ocorrencia ocorrencia, int primeiro,
                               bool semDescricao) const
{
    Currency escritos[5];
    std::copy(std::begin(impostos), std::end(impostos), std::begin(escritos));
    // The taxes are matched by position alone: PIS, COFINS, INSS, IR, CSLL, as the template in the
    // header lines them up.
    DescreverImpostosFederais(dfe::Leiaute(gerador_),
                              {&escritos[0], &escritos[1], &escritos[2], &escritos[3], &escritos[4]}, ocorrencia,
                              primeiro, semDescricao);
}

bool TomadorSemDados(const TDadosTomador& tomador)
{
    // Nothing is trimmed, so a field holding only blanks counts as data.
    return tomador.IdentificacaoTomador.CpfCnpj.isEmpty() && tomador.RazaoSocial.isEmpty() &&
           tomador.Endereco.Endereco.isEmpty() && tomador.Contato.Telefone.isEmpty() && tomador.Contato.Email.isEmpty();
}

void Escrita::Discriminacao(QByteArrayView id, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
                            const QString& texto, const QString& quebra, QByteArrayView descricao) const
{
    static const QRegularExpression referencia("^&#(x[0-9A-Fa-f]+|[0-9]+);$");
    // "\r\n" is tried first so that the pair counts as one break. With "&#13;" as `quebra`,
    // "a;b\r\nc" becomes "a&#13;b&#13;c".
    static const QRegularExpression quebras("\\r\\n|[\\r\\n;]");
    const dfe::FiltroDeTexto filtro{gerador_.Opcoes.RetirarAcentos, gerador_.Opcoes.RetirarEspacos};
    const QString separador = referencia.match(quebra).hasMatch() ? quebra : EscaparXml(quebra);

    QStringList linhas = texto.trimmed().split(quebras);
    for (QString& linha : linhas)
        linha = dfe::FiltrarTextoXML(linha, filtro);
    // Literal because the lines are already filtered and the separator already escaped or a
    // finished reference; filtering again would alter them.
    gerador_.wCampoNFSe(tcStr, id, tag, minimo, maximo, ocorrencia, linhas.join(separador), descricao,
                        dfe::Filtragem::Literal);
}

} // namespace velvora::nfse
