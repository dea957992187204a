// Every value of a CF-e and of its cancellation as the device returns them, each changed by every class of change
// (tests/support/mutacoes), judged by the layout's own field tables (their kinds, sizes and code lists, written here
// from the layout and sharing nothing with the reader's) and then by the reader: the same verdict, a refusal naming the
// element, a value taken read as it was. The SAT has no published schema: this judge stands in for one.
#include "dfe/sat/cfe.h"
#include "dfe/sat/cfe_canc.h"
#include "support/fixtures.h"
#include "support/mutacoes/mutacoes.h"
#include "support/sat/sat_de_teste.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <map>

namespace velvora::sat {
namespace {

using namespace test;

const QByteArray kVenda = QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<CFe>
<infCFe versao="0.07" versaoDadosEnt="0.07" versaoSB="010000" Id="CFe35240311222333000181599000040190045661234560">
<ide><cUF>35</cUF><cNF>123456</cNF><mod>59</mod><nserieSAT>900004019</nserieSAT><nCFe>004566</nCFe>
<dEmi>20240315</dEmi><hEmi>103000</hEmi><cDV>0</cDV><tpAmb>2</tpAmb><CNPJ>16716114000172</CNPJ>
<signAC>AC</signAC><assinaturaQRCODE>)") +
                          QByteArray(344, 'Q') +
                          R"(</assinaturaQRCODE><numeroCaixa>001</numeroCaixa></ide>
<emit><CNPJ>11222333000181</CNPJ><xNome>Loja</xNome><xFant>Loja do Centro</xFant><enderEmit><xLgr>Rua A</xLgr>
<nro>10</nro><xCpl>Fundos</xCpl><xBairro>Centro</xBairro><xMun>Santos</xMun><CEP>11010000</CEP></enderEmit>
<IE>110042490114</IE><cRegTrib>3</cRegTrib><indRatISSQN>N</indRatISSQN></emit>
<dest><CPF>12345678909</CPF><xNome>Maria</xNome></dest>
<det nItem="1"><prod><cProd>7</cProd><cEAN>7891234567895</cEAN><xProd>Pão</xProd><NCM>19059090</NCM>
<CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>2.50</vUnCom><vProd>2.50</vProd><indRegra>A</indRegra>
<vDesc>0.10</vDesc><vItem>2.40</vItem></prod>
<imposto><vItem12741>0.30</vItem12741><ICMS><ICMS00><Orig>0</Orig><CST>00</CST><pICMS>18.00</pICMS><vICMS>0.43</vICMS></ICMS00></ICMS>
<PIS><PISAliq><CST>01</CST><vBC>2.40</vBC><pPIS>0.0165</pPIS><vPIS>0.04</vPIS></PISAliq></PIS>
<COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS></imposto></det>
<total><ICMSTot><vICMS>0.43</vICMS><vProd>2.50</vProd><vDesc>0.10</vDesc><vPIS>0.04</vPIS><vCOFINS>0.00</vCOFINS>
<vPISST>0.00</vPISST><vCOFINSST>0.00</vCOFINSST><vOutro>0.00</vOutro></ICMSTot><vCFe>2.40</vCFe>
<vCFeLei12741>0.30</vCFeLei12741></total>
<pgto><MP><cMP>03</cMP><vMP>5.00</vMP><cAdmC>001</cAdmC></MP><vTroco>2.60</vTroco></pgto>
<infAdic><infCpl>Volte sempre</infCpl><obsFisco xCampo="campo"><xTexto>texto</xTexto></obsFisco></infAdic>
</infCFe>
</CFe>
)";

const QByteArray kCancelamento = CancelamentoCompleto();

/// A field of the layout's table: its kind, and its size as the table gives it (a decimal's in digits).
struct Campo {
    enum Tipo { Texto, Inteiro, Dec2, Dec23, Dec4, Data, Hora, Codigos, CNPJ, CPF, Versao, Chave } tipo;
    int minimo = 0, maximo = 0;
    const char* codigos = ""; ///< for Codigos, split by "|"
};

const char* const kUFs = "11|12|13|14|15|16|17|21|22|23|24|25|26|27|28|29|31|32|33|35|41|42|43|50|51|52|53";

using Tabela = std::map<std::pair<QByteArray, QByteArray>, Campo>;

/// The fields that the sale and its cancellation share, added to a document's own.
Tabela ComOsComuns(Tabela campos)
{
    using enum Campo::Tipo;
    campos.insert({
        {{"ide", "cUF"}, {Codigos, 0, 0, kUFs}},
        {{"ide", "cNF"}, {Inteiro, 6, 6}},
        {{"ide", "mod"}, {Codigos, 0, 0, "59"}},
        {{"ide", "nserieSAT"}, {Inteiro, 9, 9}},
        {{"ide", "nCFe"}, {Inteiro, 6, 6}},
        {{"ide", "dEmi"}, {Data}},
        {{"ide", "hEmi"}, {Hora}},
        {{"ide", "cDV"}, {Inteiro, 1, 1}},
        {{"ide", "CNPJ"}, {CNPJ}},
        {{"ide", "numeroCaixa"}, {Inteiro, 3, 3}},
        {{"emit", "CNPJ"}, {CNPJ}},
        {{"emit", "xNome"}, {Texto, 1, 60}},
        {{"emit", "xFant"}, {Texto, 1, 60}},
        {{"enderEmit", "xLgr"}, {Texto, 2, 60}},
        {{"enderEmit", "nro"}, {Texto, 1, 60}},
        {{"enderEmit", "xCpl"}, {Texto, 1, 60}},
        {{"enderEmit", "xBairro"}, {Texto, 2, 60}},
        {{"enderEmit", "xMun"}, {Texto, 2, 60}},
        {{"enderEmit", "CEP"}, {Inteiro, 8, 8}},
        {{"dest", "CPF"}, {CPF}},
        {{"obsFisco", "@xCampo"}, {Texto, 1, 20}},
        {{"obsFisco", "xTexto"}, {Texto, 1, 60}},
    });
    return campos;
}

/// By the group's name and the field's ("@" and its name for an attribute): the layout's table of the complete CF-e.
const Tabela& DaVenda()
{
    using enum Campo::Tipo;
    static const Tabela campos = ComOsComuns({
        {{"infCFe", "@versao"}, {Versao}},
        {{"infCFe", "@versaoDadosEnt"}, {Versao}},
        {{"infCFe", "@versaoSB"}, {Inteiro, 6, 6}},
        {{"infCFe", "@Id"}, {Chave}},
        {{"ide", "tpAmb"}, {Codigos, 0, 0, "1|2"}},
        {{"ide", "signAC"}, {Texto, 1, 344}},
        {{"ide", "assinaturaQRCODE"}, {Texto, 344, 344}},
        {{"emit", "IE"}, {Inteiro, 2, 14}},
        {{"emit", "cRegTrib"}, {Codigos, 0, 0, "1|3"}},
        {{"emit", "indRatISSQN"}, {Codigos, 0, 0, "S|N"}},
        {{"dest", "xNome"}, {Texto, 1, 60}},
        {{"det", "@nItem"}, {Inteiro, 1, 3}},
        {{"prod", "cProd"}, {Texto, 1, 60}},
        {{"prod", "cEAN"}, {Texto, 8, 14}},
        {{"prod", "xProd"}, {Texto, 1, 120}},
        {{"prod", "NCM"}, {Texto, 2, 8}},
        {{"prod", "CFOP"}, {Inteiro, 4, 4}},
        {{"prod", "uCom"}, {Texto, 1, 6}},
        {{"prod", "qCom"}, {Dec4, 5, 15}},
        // Of three decimals for a fuel, of two for anything else.
        {{"prod", "vUnCom"}, {Dec23, 3, 15}},
        {{"prod", "vProd"}, {Dec2, 3, 15}},
        {{"prod", "indRegra"}, {Codigos, 0, 0, "A|T"}},
        {{"prod", "vDesc"}, {Dec2, 3, 15}},
        {{"prod", "vItem"}, {Dec2, 3, 15}},
        {{"imposto", "vItem12741"}, {Dec2, 3, 15}},
        {{"ICMS00", "Orig"}, {Codigos, 0, 0, "0|1|2|3|4|5|6|7|8"}},
        {{"ICMS00", "CST"}, {Codigos, 0, 0, "00|20|90"}},
        {{"ICMS00", "pICMS"}, {Dec2, 3, 5}},
        {{"ICMS00", "vICMS"}, {Dec2, 3, 15}},
        {{"PISAliq", "CST"}, {Codigos, 0, 0, "01|02|05"}},
        {{"PISAliq", "vBC"}, {Dec2, 3, 15}},
        {{"PISAliq", "pPIS"}, {Dec4, 5, 5}},
        {{"PISAliq", "vPIS"}, {Dec2, 1, 15}},
        {{"COFINSNT", "CST"}, {Codigos, 0, 0, "04|06|07|08|09"}},
        {{"ICMSTot", "vICMS"}, {Dec2, 3, 15}},
        {{"ICMSTot", "vProd"}, {Dec2, 3, 15}},
        {{"ICMSTot", "vDesc"}, {Dec2, 3, 15}},
        {{"ICMSTot", "vPIS"}, {Dec2, 3, 15}},
        {{"ICMSTot", "vCOFINS"}, {Dec2, 3, 15}},
        {{"ICMSTot", "vPISST"}, {Dec2, 3, 15}},
        {{"ICMSTot", "vCOFINSST"}, {Dec2, 3, 15}},
        {{"ICMSTot", "vOutro"}, {Dec2, 3, 15}},
        {{"total", "vCFe"}, {Dec2, 3, 15}},
        {{"total", "vCFeLei12741"}, {Dec2, 3, 15}},
        {{"MP", "cMP"}, {Codigos, 0, 0, "01|02|03|04|05|10|11|12|13|99"}},
        {{"MP", "vMP"}, {Dec2, 3, 15}},
        {{"MP", "cAdmC"}, {Inteiro, 3, 3}},
        {{"pgto", "vTroco"}, {Dec2, 3, 15}},
        {{"infAdic", "infCpl"}, {Texto, 1, 5000}},
    });
    return campos;
}

/// The layout's table of the complete cancellation. Its moments are the CF-e's own, a date of eight digits and a time
/// of six: the widths of ten and eight that the table prints for them are those of the printed forms.
const Tabela& DoCancelamento()
{
    using enum Campo::Tipo;
    static const Tabela campos = ComOsComuns({
        {{"infCFe", "@versao"}, {Versao}},
        {{"infCFe", "@Id"}, {Chave}},
        {{"infCFe", "@chCanc"}, {Chave}},
        {{"infCFe", "dEmi"}, {Data}},
        {{"infCFe", "hEmi"}, {Hora}},
        {{"ide", "signAC"}, {Texto, 344, 344}},
        {{"ide", "assinaturaQRCODE"}, {Texto, 441, 441}},
        {{"emit", "IE"}, {Inteiro, 12, 12}},
        {{"emit", "IM"}, {Texto, 1, 15}},
        {{"total", "vCFe"}, {Dec2, 1, 15}},
    });
    return campos;
}

bool Digitos(const QString& valor)
{
    return !valor.isEmpty() && std::ranges::all_of(valor, [](QChar c) { return c >= '0' && c <= '9'; });
}

/// The check digits of a CNPJ or CPF, by their weights.
bool DigitosVerificadores(const QString& numero)
{
    const auto digito = [&](int ate, int pesoMaximo) {
        int soma = 0;
        for (int i = ate - 1, peso = 2; i >= 0; --i, peso = peso == pesoMaximo ? 2 : peso + 1)
            soma += numero[i].digitValue() * peso;
        const int resto = soma % 11;
        return resto < 2 ? 0 : 11 - resto;
    };
    const int n = int(numero.size());
    const int maximo = n == 14 ? 9 : 11;
    return digito(n - 2, maximo) == numero[n - 2].digitValue() && digito(n - 1, maximo) == numero[n - 1].digitValue();
}

/// Whether the layout takes `valor` (its references resolved) for the field.
bool Toma(const Campo& campo, const QString& valor)
{
    using enum Campo::Tipo;
    switch (campo.tipo) {
    case Texto: return valor.size() >= campo.minimo && valor.size() <= campo.maximo && valor.trimmed() == valor;
    case Inteiro: return Digitos(valor) && valor.size() >= campo.minimo && valor.size() <= campo.maximo;
    case Dec2:
    case Dec23:
    case Dec4: {
        const int casas = campo.tipo == Dec4 ? 4 : campo.tipo == Dec23 && valor.section('.', 1).size() == 3 ? 3 : 2;
        const QRegularExpressionMatch m =
            QRegularExpression(QString(R"(^([0-9]+)\.[0-9]{%1}$)").arg(casas)).match(valor);
        if (!m.hasMatch())
            return false;
        const qsizetype digitos = valor.size() - 1;
        const QString inteiros = m.captured(1);
        // Zeros to the left only as far as the field's minimum size asks.
        const bool zeros = inteiros.size() > 1 && inteiros[0] == '0' && digitos > std::max(campo.minimo, casas + 1);
        return digitos <= campo.maximo && !zeros;
    }
    case Data: return Digitos(valor) && valor.size() == 8 && QDate::fromString(valor, "yyyyMMdd").isValid();
    case Hora: return Digitos(valor) && valor.size() == 6 && QTime::fromString(valor, "HHmmss").isValid();
    case Codigos: return QString(campo.codigos).split('|').contains(valor);
    case CNPJ: return Digitos(valor) && valor.size() == 14 && DigitosVerificadores(valor);
    case CPF: return Digitos(valor) && valor.size() == 11 && DigitosVerificadores(valor);
    case Versao: return QRegularExpression(R"(^[0-9]\.[0-9]{2}$)").match(valor).hasMatch();
    case Chave: return valor.startsWith("CFe") && valor.size() == 47 && Digitos(valor.mid(3));
    }
    return false;
}

/// The refusals that the reader adds to the layout's table, and the disagreements known and still open.
constexpr Excecao kExcecoes[] = {
    {"dEmi", "another first digit", "a CF-e is of this century"},
    {"cEAN", nullptr, "a GTIN is of digits"},
    {"det", nullptr, "an item's number is written in plain decimal, from 1"},
    // A document that the device answers is held to its key, field by field.
    {"infCFe", nullptr, "the key that the device gave the document is the document's own"},
    {"cUF", nullptr, "the same"},
    {"cNF", nullptr, "the same"},
    {"mod", nullptr, "the same"},
    {"nserieSAT", nullptr, "the same"},
    {"nCFe", nullptr, "the same"},
    {"dEmi", nullptr, "the same"},
    {"cDV", nullptr, "the same"},
    {"CNPJ", nullptr, "the same, of the issuer's"},
};

/// Whether every leaf of the text is taken by its field of `tabela`.
bool Aceita(const Tabela& tabela, const QByteArray& xml)
{
    for (const Folha& folha : Folhas(xml)) {
        const QList<QByteArray> caminho = folha.caminho.split('/');
        const QByteArray grupo = folha.atributo ? folha.elemento : caminho.at(caminho.size() - 2);
        const QByteArray nome = folha.atributo ? caminho.back() : folha.nome;
        const auto campo = tabela.find({grupo, nome});
        if (campo == tabela.end()) {
            ADD_FAILURE() << "no field of the layout at " << folha.caminho.toStdString();
            return false;
        }
        if (!Toma(campo->second, Desescapado(folha.valor)))
            return false;
    }
    return true;
}

/// The document read from the text and written again, or the refusal's message.
template <typename Documento>
Leitura Ler(const QByteArray& xml)
{
    Documento documento;
    try {
        documento.SetXMLString(xml);
    } catch (const Erro& erro) {
        return {.recusado = true, .mensagem = erro.Mensagem()};
    }
    return {.lido = documento.GerarXML(Forma::Completa)};
}

TEST(CorpusDoCFe, EveryValueChangedByEveryClassIsJudgedAsTheLayoutsTableJudgesIt)
{
    const struct {
        const char* documento;
        const QByteArray& xml;
        const Tabela& tabela;
        Leitura (*ler)(const QByteArray&);
    } documentos[] = {
        {"sale", kVenda, DaVenda(), Ler<TCFe>},
        {"cancellation", kCancelamento, DoCancelamento(), Ler<TCFeCanc>},
    };
    for (const auto& [documento, xml, tabela, ler] : documentos) {
        SCOPED_TRACE(documento);
        QElapsedTimer tempo;
        tempo.start();
        const Contagem contagem = JulgarCorpus(
            xml, [&](const QByteArray& texto) { return Aceita(tabela, texto); }, ler, kExcecoes);
        EXPECT_EQ(contagem.abertas, 0u);
        std::cout << documento << ": " << contagem << ", in " << tempo.elapsed() << " ms\n";
    }
}

/// The same documents as the device answers them to the component: the same verdicts, and a refused answer saves
/// nothing and leaves the component's document as it was (the sale), or as the request that the command built (the
/// cancellation, which has no key before the device gives it one).
TEST(CorpusDoCFe, TheDevicesAnswersAreJudgedAsTheirDocuments)
{
    PastaTemporaria pasta;
    RelogioFixo relogio;
    SorteioFixo sorteio;
    AparelhoSat aparelho;
    TVEVaSAT sat{{pasta.Caminho(), relogio, nullptr, sorteio}};
    aparelho.Liga(sat);
    sat.ConfigArquivos = {true, true, true, true, true};
    PreencheVenda(sat);

    TCFe venda;
    venda.SetXMLString(kVenda);
    const struct {
        const char* documento;
        const QByteArray& xml;
        const Tabela& tabela;
        const char* codigo;
        std::function<void()> comando;
        std::function<QByteArray()> lido;
        std::function<bool(const QByteArray& antes)> mantido;
    } respostas[] = {
        {"sale", kVenda, DaVenda(), "06000", [&] { sat.EnviarDadosVenda(); },
         [&] { return sat.CFe.GerarXML(Forma::Completa); },
         [&](const QByteArray& antes) { return sat.CFe.GerarXML(Forma::Completa) == antes; }},
        {"cancellation", kCancelamento, DoCancelamento(), "07000",
         [&] {
             sat.CFe = venda;
             sat.CancelarUltimaVenda();
         },
         [&] { return sat.CFeCanc.GerarXML(Forma::Completa); },
         [&](const QByteArray&) { return sat.CFeCanc.infCFe.ID.isEmpty(); }},
    };
    for (const auto& [documento, xml, tabela, codigo, comando, lido, mantido] : respostas) {
        SCOPED_TRACE(documento);
        const auto ler = [&](const QByteArray& texto) -> Leitura {
            QDir(pasta.Caminho("Vendas")).removeRecursively();
            QDir(pasta.Caminho("Cancelamentos")).removeRecursively();
            const QByteArray antes = lido();
            aparelho->proximaResposta = QByteArray("1|") + codigo + "|0000|ok|||" + texto.toBase64();
            try {
                comando();
            } catch (const EVEVaSATErro& erro) {
                EXPECT_TRUE(mantido(antes));
                EXPECT_FALSE(QFileInfo::exists(pasta.Caminho("Vendas")) ||
                             QFileInfo::exists(pasta.Caminho("Cancelamentos")));
                return {.recusado = true, .mensagem = erro.Mensagem()};
            }
            return {.lido = lido()};
        };
        const Contagem contagem = JulgarCorpus(
            xml, [&](const QByteArray& texto) { return Aceita(tabela, texto); }, ler, kExcecoes);
        EXPECT_EQ(contagem.abertas, 0u);
        std::cout << documento << ": " << contagem << "\n";
    }
}

} // namespace
} // namespace velvora::sat
