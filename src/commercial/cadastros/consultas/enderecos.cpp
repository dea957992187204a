/*
 * Turns the answers of two SOAP address services into EnderecoPostal records. The first service
 * returns named fields, which its class copies into records directly. The second returns plain
 * lines of text, which its callers pass on to LeEnderecos. Both classes fix their address and
 * encoding when they are built and hold no state between calls.
 */
#include "commercial/cadastros/consultas/enderecos.h"

#include "base/texto.h"

#include <QRegularExpression>

namespace velvora {

namespace {

constexpr int enderecosPorPagina = 3;

// A configured WSDL takes precedence over the plain address. It is fetched while cepwsdlPortType
// is being constructed, so a failed download or a missing port throws from that constructor.
QString UrlDoCep(const ServicosWeb& servicos)
{
    return servicos.wsdlCep.isEmpty() ? servicos.urlCep
                                      : EnderecoNoWsdl(servicos.wsdlCep, "cepwsdl", "cepwsdlPort", servicos.conexao);
}

} // namespace

cepwsdlPortType::cepwsdlPortType(const ServicosWeb& servicos)
    : servico_{UrlDoCep(servicos), "urn:cepwsdl", PaginaDeCodigo::Latin1, servicos.conexao}
{
}

EnderecoPostal cepwsdlPortType::ConsultarCEP(const QString& usuario, const QString& senha, const QString& cep) const
{
    const ServicoSoap::Resposta resposta =
        servico_.Chama("ConsultarCEP", {{"user", usuario}, {"pass", senha}, {"cep", cep}});
    // The code is the one asked for, not one read from the answer. Fields absent from the answer
    // come out empty.
    return {cep, resposta["endereco"], resposta["bairro"], resposta["cidade"], resposta["uf"]};
}

cepwsdlPortType::Pagina cepwsdlPortType::ObterCEP(const QString& usuario, const QString& senha,
                                                  const EnderecoPostal& procurado, int primeiroRegistro) const
{
    const ServicoSoap::Resposta resposta =
        servico_.Chama("ObterCEP", {{"user", usuario},
                                    {"pass", senha},
                                    {"endereco", procurado.logradouro},
                                    {"cidade", procurado.cidade},
                                    {"uf", procurado.uf},
                                    {"startrecord", QString::number(primeiroRegistro), "int"}});
    // A missing or unreadable count becomes 0.
    Pagina pagina{resposta["qtdrecords"].toInt(), {}};
    for (int n = 1; n <= enderecosPorPagina; ++n) {
        // The answer numbers its fields, as in "cep_1" to "cep_3". City and state are taken from
        // the search itself.
        const auto campo = [&](const char* nome) { return resposta[QString("%1_%2").arg(nome).arg(n)]; };
        // A page with fewer addresses leaves slots without a code, and these are skipped.
        if (!campo("cep").isEmpty())
            pagina.enderecos.push_back(
                {campo("cep"), campo("endereco"), campo("bairro"), procurado.cidade, procurado.uf});
    }
    return pagina;
}

ICEP::ICEP(const ServicosWeb& servicos)
    : servico_{servicos.urlLogradouro, "urn:CEPIntf-ICEP", PaginaDeCodigo::Utf8, servicos.conexao}
{
}

QString ICEP::LogradourosPorCep(const QString& cep) const
{
    return servico_.Chama("LogradourosPorCep", {{"CEP", cep}}).value("return");
}

QString ICEP::LogradourosPorNome(const QString& descricao, const QString& uf, const QString& totalDeRegistros) const
{
    return servico_
        .Chama("LogradourosPorNome",
               {{"Descricao", descricao}, {"UF", uf}, {"TotalRegistrosRetorno", totalDeRegistros}})
        .value("return");
}

std::vector<EnderecoPostal> LeEnderecos(const QString& linhas)
{
    // The blanks are looked at but not consumed, so "a - - b" still yields an empty middle field.
    // In "12345-678 - Rua A-B - Centro" the hyphens inside the code and the street do not split.
    static const QRegularExpression separador("(?<= )-(?= |$)");
    std::vector<EnderecoPostal> enderecos;
    for (const QString& linha : SepararLinhas(linhas)) {
        const QStringList campos = linha.split(separador);
        // value() gives an empty text past the end, so a short line fills the remaining fields
        // with nothing.
        const auto campo = [&](int posicao) { return campos.value(posicao).trimmed(); };
        if (!linha.trimmed().isEmpty())
            enderecos.push_back({campo(0), campo(1), campo(2), campo(3), campo(4)});
    }
    return enderecos;
}

} // namespace velvora
