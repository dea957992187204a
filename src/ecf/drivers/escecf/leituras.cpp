// The printer's state, counters, totals and identity, each from a register, and the figures of the last Z.
#include "base/texto.h"
#include "ecf/drivers/escecf/escecf.h"
#include "ecf/ecf.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using enum Formato;
using Z = TVEVaECFDadosRZ;

constexpr const char* movimento = "8";

constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumCupom, {"1|1", 1}},
    {Dado::NumGNF, {"1|2", 1}},
    {Dado::NumCRO, {"1|3", 1}},
    {Dado::NumCRZ, {"1|4", 1}},
    {Dado::NumCCF, {"1|5", 1}},
    {Dado::NumCFD, {"1|7", 1}},
    {Dado::NumCDC, {"1|8", 1}},
    {Dado::NumGRG, {"1|9", 1}},
    {Dado::NumGNFC, {"1|10", 1}},
    {Dado::NumCFC, {"1|11", 1}},
    {Dado::NumNCN, {"1|14", 1}},
    {Dado::NumReducoesZRestantes, {"1|15", 1}},
    {Dado::NumCOOInicial, {movimento, 2}},
    {Dado::NumSerie, {"15|4", 0, Aparado}},
    {Dado::CNPJ, {"15|8", 0, Aparado}},
    {Dado::IE, {"15|9", 0, Aparado}},
    {Dado::IM, {"15|10", 0, Aparado}},
};

constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::VendaBruta, {"4|2", 1, Valor}},           {Totalizador::TotalCancelamentos, {"4|3", 1, Valor}},
    {Totalizador::TotalDescontos, {"4|4", 1, Valor}},       {Totalizador::TotalCancelamentosISSQN, {"4|5", 1, Valor}},
    {Totalizador::TotalDescontosISSQN, {"4|6", 1, Valor}},  {Totalizador::TotalAcrescimos, {"4|8", 1, Valor}},
    {Totalizador::TotalAcrescimosISSQN, {"4|9", 1, Valor}}, {Totalizador::TotalTroco, {"7|21", 1, Valor}},
};

/// The Z's own register is asked with the number of the last one.
constexpr const char* ultimaZ = "17|";

constexpr CampoDaZ reducaoZ[] = {
    {&Z::CRZ, {ultimaZ, 0, Inteiro}},
    {&Z::DataDoMovimento, {ultimaZ, 1, Data}},
    {&Z::DataHoraEmissao, {ultimaZ, 2, DataHora}},
    {&Z::CRO, {ultimaZ, 3, Inteiro}},
    {&Z::NumeroCOOInicial, {ultimaZ, 4}},
    {&Z::COO, {ultimaZ, 5, Inteiro}},
    {&Z::ValorVendaBruta, {ultimaZ, 7, Valor}},
    {&Z::DescontoICMS, {ultimaZ, 8, Valor}},
    {&Z::AcrescimoICMS, {ultimaZ, 9, Valor}},
    {&Z::CancelamentoICMS, {ultimaZ, 10, Valor}},
    {&Z::DescontoISSQN, {ultimaZ, 11, Valor}},
    {&Z::AcrescimoISSQN, {ultimaZ, 12, Valor}},
    {&Z::CancelamentoISSQN, {ultimaZ, 13, Valor}},
};

constexpr std::pair<int, TVEVaECFTipoDocumento> documentos[] = {
    {1, docCF},
    {2, docRZ},
    {3, docLX},
    {5, docLMF},
    {22, docCupomAdicional},
    {23, docCFCancelamento},
    {24, docCNF},
    {25, docCNFCancelamento},
    {26, docEstornoPagto},
    {27, docCCD},
    {28, docEstornoCCD},
    {29, docRG},
};

} // namespace

Descritores TVEVaECFEscECF::Tabelas()
{
    return {dados, totais, reducaoZ};
}

QByteArrayList TVEVaECFEscECF::CamposDaConsulta(const QByteArray& consulta)
{
    if (consulta == ultimaZ)
        return RegistroDaUltimaZ(CRZAtual());
    RetornaInfoECF(QString(consulta));
    return resposta_.Params;
}

QString TVEVaECFEscECF::LerDado(Dado dado)
{
    switch (dado) {
    case Dado::NumECF: return numECF_;
    case Dado::NumVersao: return numVersao_;
    case Dado::SubModeloECF: return modelo_;
    case Dado::PAF: return paf_;
    case Dado::UsuarioAtual: return "1";
    case Dado::Cliche: {
        QStringList linhas;
        for (const char* registrador : {"15|15", "15|16", "15|17"})
            linhas << DecodificarPaginaDeCodigoECF(RetornaInfoECF(registrador));
        return linhas.join("\r\n");
    }
    case Dado::NumLoja:
        return Lembrado(dado, [this] {
            switch (fabricante_) {
            case FabricanteEscECF::Bematech: RetornaInfoECF("99|5"); return QString(resposta_.Params.value(1));
            case FabricanteEscECF::Epson: RetornaInfoECF("99|15"); return QString(resposta_.Params.value(9));
            case FabricanteEscECF::Daruma: return QString(RetornaInfoECF("200|129"));
            default: return QString();
            }
        });
    case Dado::NumCRO: return Lembrado(dado, [&] { return TVEVaECFClass::LerDado(dado); });
    default: return TVEVaECFClass::LerDado(dado);
    }
}

Currency TVEVaECFEscECF::LerTotal(Totalizador totalizador)
{
    const auto memoria = [this](const char* nome) -> std::optional<Currency> {
        if (const CampoDeResposta* campo = RespostasComando.FindFieldByName(nome))
            return campo->AsFloat();
        return std::nullopt;
    };
    const auto naoTributado = [this](const char* prefixo) {
        LerTotaisTotalizadoresNaoTributados();
        return SomaTotalizadorNaoTributadoIndice(prefixo);
    };
    switch (totalizador) {
    case Totalizador::Subtotal: return memoria("SubTotal").value_or(Currency());
    case Totalizador::TotalPago: {
        if (const std::optional<Currency> pago = memoria("TotalPago"); pago && *pago >= Currency())
            return *pago;
        const Currency falta = memoria("TotalAPagar").value_or(Currency());
        return falta > Currency() ? Subtotal() - falta : Currency();
    }
    case Totalizador::TotalSubstituicaoTributaria: return naoTributado("F");
    case Totalizador::TotalNaoTributado: return naoTributado("N");
    case Totalizador::TotalIsencao: return naoTributado("I");
    case Totalizador::TotalSubstituicaoTributariaISSQN: return naoTributado("FS");
    case Totalizador::TotalNaoTributadoISSQN: return naoTributado("NS");
    case Totalizador::TotalIsencaoISSQN: return naoTributado("IS");
    default: return TVEVaECFClass::LerTotal(totalizador);
    }
}

TotalGeral TVEVaECFEscECF::GrandeTotal()
{
    RetornaInfoECF("4|1");
    return Resposta(resposta_.Params.value(1)).GrandeTotal();
}

int TVEVaECFEscECF::NumUltItem()
{
    if (EhEpson()) {
        RetornaInfoECF("99|03");
        return int(Resposta(resposta_.Params.value(0)).Inteiro());
    }
    const CampoDeResposta* campo = RespostasComando.FindFieldByName("NumUltItem");
    return campo ? int(campo->AsInteger()) : 0;
}

QDateTime TVEVaECFEscECF::DataHora()
{
    return Resposta(RetornaInfoECF("9")).ExigirDataHora(u"ddMMyyyyhhmmss");
}

bool TVEVaECFEscECF::HorarioVerao()
{
    return RetornaInfoECF("9").toUpper().endsWith('V');
}

QDateTime TVEVaECFEscECF::DataMovimento()
{
    QDateTime dia;
    Tentar([&] {
        RetornaInfoECF(movimento);
        dia = QDateTime(Resposta(resposta_.Params.value(0).left(8)).Data(u"ddMMyyyy"), {});
    });
    return dia;
}

TVEVaECFTipoDocumento TVEVaECFEscECF::TipoUltimoDocumento()
{
    if (!EhEpson())
        return docNenhum;
    RetornaInfoECF("99|09");
    const qint64 tipo = Resposta(resposta_.Params.value(0)).Inteiro();
    for (const auto& [codigo, documento] : documentos)
        if (codigo == tipo)
            return documento;
    return docNenhum;
}

bool TVEVaECFEscECF::GavetaAberta()
{
    return RetornaInfoECF("16|1") == "1";
}

bool TVEVaECFEscECF::PoucoPapel()
{
    return RetornaInfoECF("16|2") > "0";
}

TVEVaECFEstado TVEVaECFEscECF::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    TVEVaECFEstado estado = estDesconhecido;
    switch (Resposta(RetornaInfoECF("16|5")).Inteiro(-1)) {
    case 0: estado = estLivre; break;
    case 10: estado = estVenda; break;
    case 11:
    case 12:
    case 13:
    case 21:
    case 22:
    case 23: estado = estPagamento; break;
    case 20: estado = estNaoFiscal; break;
    case 30:
    case 31:
    case 32: estado = estRelatorio; break;
    default: break;
    }
    if (estado == estVenda && emPagamento_)
        estado = estPagamento;
    if ((estado == estDesconhecido || estado == estLivre) && Resposta(RetornaInfoECF("16|4")).Inteiro() == 3)
        estado = estBloqueada;
    if (estado == estLivre || estado == estBloqueada) {
        RetornaInfoECF(movimento);
        const qint64 z = Resposta(resposta_.Params.value(1)).Inteiro();
        if (z == 2) {
            estado = estRequerZ;
            if (EhBematech()) {
                RetornaInfoECF("99|10");
                if (Resposta(resposta_.Params.value(0)).Inteiro() & 8)
                    estado = estBloqueada;
            }
        } else if (estado == estBloqueada && z == 0 && EhEpson()) {
            RetornaInfoECF("99|21");
            if (resposta_.Params.size() > 11 && resposta_.Params[11] == "S")
                estado = estRequerZ;
        } else if (estado == estBloqueada && (z == 0 || z == 1)) {
            estado = estLivre;
        }
    }
    return estado_ = estado;
}

} // namespace velvora::ecf
