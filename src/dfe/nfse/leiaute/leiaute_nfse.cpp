#include "dfe/nfse/leiaute/leiaute_nfse.h"

#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {

void DescreverCpfCnpj(const dfe::Leiaute& xml, QByteArrayView id, QString& documento)
{
    xml.Grupo("CpfCnpj", {}, [&] {
        if (xml.Escrevendo() && EhCnpj(documento))
            xml.Campo(tcStr, id, "Cnpj", 14, 14, Obrigatorio, Digitos(documento), "CNPJ(MF)");
        else
            xml.Campo(tcStr, id, Ou("Cpf", "Cnpj"), 11, 11, Obrigatorio, Digitos(documento), "CPF");
    });
}

namespace {

struct RotulosDaIdentificacao {
    const char *numero, *serie, *tipo;
};

void DescreverIdentificacao(const dfe::Leiaute& xml, QByteArrayView grupo, int primeiro,
                            const RotulosDaIdentificacao& rotulos, TIdentificacaoRps& rps)
{
    const auto id = [&](int i) { return '#' + QByteArray::number(primeiro + i); };
    xml.Grupo(grupo, {}, [&] {
        xml.Campo(tcStr, id(0), "Numero", 1, 15, Obrigatorio, Digitos(rps.Numero), rotulos.numero);
        xml.Campo(tcStr, id(1), "Serie", 1, 5, Obrigatorio, rps.Serie, rotulos.serie);
        xml.Campo(tcStr, id(2), "Tipo", 1, 1, Obrigatorio, rps.Tipo, rotulos.tipo);
    });
}

} // namespace

void DescreverIdentificacaoRps(const dfe::Leiaute& xml, TIdentificacaoRps& rps)
{
    DescreverIdentificacao(xml, "IdentificacaoRps", 1, {"Numero do RPS", "Serie do RPS", "Tipo do RPS"}, rps);
}

void DescreverRpsSubstituido(const dfe::Leiaute& xml, TIdentificacaoRps& rps)
{
    DescreverIdentificacao(xml, "RpsSubstituido", 10,
                           {"Numero do RPS Substituido", "Serie do RPS Substituido", "Tipo do RPS Substituido"}, rps);
}

void DescreverImpostosFederais(const dfe::Leiaute& xml, const std::array<Currency*, 5>& impostos,
                               dfe::Ocorrencia ocorrencia, int primeiro, bool semDescricao)
{
    static constexpr const char* tags[] = {"ValorPis", "ValorCofins", "ValorInss", "ValorIr", "ValorCsll"};
    static constexpr const char* descricoes[] = {"Valor do PIS", "Valor do COFINS", "Valor do INSS", "Valor do IR",
                                                 "Valor do CSLL"};
    for (size_t i = 0; i < impostos.size(); ++i) {
        const QByteArray id = '#' + QByteArray::number(primeiro + static_cast<int>(i));
        xml.Campo(tcDe2, id, tags[i], 1, 15, ocorrencia, *impostos[i], semDescricao ? "" : descricoes[i]);
    }
}

void DescreverDiscriminacao(const dfe::Leiaute& xml, QByteArrayView id, QByteArrayView tag, int minimo, int maximo,
                            dfe::Ocorrencia ocorrencia, QString& texto, const QString& quebra, QByteArrayView descricao)
{
    if (xml.Escrevendo())
        Escrita(xml.Gerador()).Discriminacao(id, tag, minimo, maximo, ocorrencia, texto, quebra, descricao);
    else
        xml.Campo(tcStr, id, tag, minimo, maximo, ocorrencia, texto, descricao);
}

} // namespace velvora::nfse
