#include "dfe/nfse/escritores/escrita.h"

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
    const QString digitos = SomenteNumeros(documento);
    Grupo("CpfCnpj", [&] {
        if (EhCnpj(digitos))
            Campo(tcStr, id, "Cnpj", 14, 14, Obrigatorio, digitos, "CNPJ(MF)");
        else
            Campo(tcStr, id, "Cpf", 11, 11, Obrigatorio, digitos, "CPF");
    });
}

void Escrita::IdentificacaoRps(const TIdentificacaoRps& rps) const
{
    Grupo("IdentificacaoRps", [&] {
        Campo(tcStr, "#1", "Numero", 1, 15, Obrigatorio, SomenteNumeros(rps.Numero), "Numero do RPS");
        Campo(tcStr, "#2", "Serie", 1, 5, Obrigatorio, rps.Serie, "Serie do RPS");
        Campo(tcStr, "#3", "Tipo", 1, 1, Obrigatorio, rps.Tipo, "Tipo do RPS");
    });
}

void Escrita::RpsSubstituido(const TIdentificacaoRps& rps) const
{
    Grupo("RpsSubstituido", [&] {
        Campo(tcStr, "#10", "Numero", 1, 15, Obrigatorio, SomenteNumeros(rps.Numero), "Numero do RPS Substituido");
        Campo(tcStr, "#11", "Serie", 1, 5, Obrigatorio, rps.Serie, "Serie do RPS Substituido");
        Campo(tcStr, "#12", "Tipo", 1, 1, Obrigatorio, rps.Tipo, "Tipo do RPS Substituido");
    });
}

void Escrita::ImpostosFederais(const Currency (&impostos)[5], Ocorrencia ocorrencia, int primeiro,
                               bool semDescricao) const
{
    static constexpr const char* tags[] = {"ValorPis", "ValorCofins", "ValorInss", "ValorIr", "ValorCsll"};
    static constexpr const char* descricoes[] = {"Valor do PIS", "Valor do COFINS", "Valor do INSS", "Valor do IR",
                                                 "Valor do CSLL"};
    for (int i = 0; i < 5; ++i) {
        const QByteArray id = '#' + QByteArray::number(primeiro + i);
        Campo(tcDe2, id, tags[i], 1, 15, ocorrencia, impostos[i], semDescricao ? "" : descricoes[i]);
    }
}

bool TomadorSemDados(const TDadosTomador& tomador)
{
    return tomador.IdentificacaoTomador.CpfCnpj.isEmpty() && tomador.RazaoSocial.isEmpty() &&
           tomador.Endereco.Endereco.isEmpty() && tomador.Contato.Telefone.isEmpty() && tomador.Contato.Email.isEmpty();
}

void Escrita::Discriminacao(QByteArrayView id, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
                            const QString& texto, const QString& quebra, QByteArrayView descricao) const
{
    static const QRegularExpression referencia("^&#(x[0-9A-Fa-f]+|[0-9]+);$");
    static const QRegularExpression quebras("\\r\\n|[\\r\\n;]");
    const dfe::FiltroDeTexto filtro{gerador_.Opcoes.RetirarAcentos, gerador_.Opcoes.RetirarEspacos};
    const QString separador = referencia.match(quebra).hasMatch() ? quebra : EscaparXml(quebra);

    QStringList linhas = texto.trimmed().split(quebras);
    for (QString& linha : linhas)
        linha = dfe::FiltrarTextoXML(linha, filtro);
    gerador_.wCampoNFSe(tcStr, id, tag, minimo, maximo, ocorrencia, linhas.join(separador), descricao,
                        dfe::Filtragem::Literal);
}

} // namespace velvora::nfse
