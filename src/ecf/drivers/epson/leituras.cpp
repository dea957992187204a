// The printer's state, counters, totals and identity.
#include "base/texto.h"
#include "ecf/drivers/epson/epson.h"
#include "ecf/kit/registradores.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr const char* totaisDoDia = "0906";
constexpr const char* contadoresGerais = "0907";
constexpr const char* dadosDaJornada = "080A";

struct Consulta {
    const char* comando;
    int campo;
};

constexpr Registrador<Dado, Consulta> contadores[] = {
    {Dado::NumCupom, {contadoresGerais, 0}},
    {Dado::NumCRZ, {contadoresGerais, 1}},
    {Dado::NumCRO, {contadoresGerais, 2}},
    {Dado::NumGNF, {contadoresGerais, 3}},
    {Dado::NumCDC, {contadoresGerais, 4}},
    {Dado::NumGNFC, {contadoresGerais, 5}},
    {Dado::NumGRG, {contadoresGerais, 6}},
    {Dado::NumCCF, {contadoresGerais, 7}},
    {Dado::NumCFC, {contadoresGerais, 8}},
    {Dado::NumCFD, {contadoresGerais, 9}},
    {Dado::NumNCN, {contadoresGerais, 11}},
    {Dado::NumCOOInicial, {dadosDaJornada, 4}},
    {Dado::NumReducoesZRestantes, {dadosDaJornada, 7}},
};

/// Fields of the day's totals.
constexpr Registrador<Totalizador, int> totais[] = {
    {Totalizador::VendaBruta, 1},
    {Totalizador::TotalCancelamentos, 2},
    {Totalizador::TotalDescontos, 3},
    {Totalizador::TotalCancelamentosISSQN, 5},
    {Totalizador::TotalDescontosISSQN, 6},
    {Totalizador::TotalAcrescimos, 8},
    {Totalizador::TotalAcrescimosISSQN, 9},
    {Totalizador::TotalCancelamentosOPNF, 11},
    {Totalizador::TotalDescontosOPNF, 12},
    {Totalizador::TotalAcrescimosOPNF, 13},
    {Totalizador::TotalTroco, 14},
    {Totalizador::TotalSubstituicaoTributaria, 15},
    {Totalizador::TotalIsencao, 16},
    {Totalizador::TotalNaoTributado, 17},
    {Totalizador::TotalSubstituicaoTributariaISSQN, 18},
    {Totalizador::TotalIsencaoISSQN, 19},
    {Totalizador::TotalNaoTributadoISSQN, 20},
};

/// Fields of the shop's data.
constexpr Registrador<Dado, int> cadastro[] = {
    {Dado::Cliche, 0},  {Dado::CNPJ, 5},          {Dado::IE, 6}, {Dado::IM, 7}, {Dado::NumECF, 8},
    {Dado::NumLoja, 9}, {Dado::UsuarioAtual, 11},
};

enum CampoDeIdentificacao { serie = 0, serieDaMFD = 1, subModelo = 3, versao = 5, dataDoSoftware = 8 };

constexpr std::pair<int, TVEVaECFTipoDocumento> documentos[] = {
    {1, docCF},
    {2, docRZ},
    {3, docLX},
    {5, docLMF},
    {14, docRG},
    {22, docCupomAdicional},
    {23, docCFCancelamento},
    {24, docCNF},
    {25, docCNFCancelamento},
    {26, docEstornoPagto},
    {27, docCCD},
    {28, docEstornoCCD},
    {29, docRG},
};

/// The low four bits of the fiscal status.
enum class DocumentoAberto { Nenhum = 0, Cupom = 1, Vinculado = 2, Estorno = 3, Relatorio = 4, NaoFiscal = 8 };

} // namespace

QString TVEVaECFEpson::LerDado(Dado dado)
{
    if (const Consulta* consulta = OrigemDe(contadores, dado))
        return Consultar(consulta->comando).Param(consulta->campo).Texto();
    if (OrigemDe(cadastro, dado))
        return LerCadastro(dado);
    switch (dado) {
    case Dado::NumSerie: return LeIdentificacaoECF(serie);
    case Dado::NumSerieMFD: return LeIdentificacaoECF(serieDaMFD);
    case Dado::SubModeloECF:
    case Dado::NumVersao:
        return Lembrado(dado, [&] { return LeIdentificacaoECF(dado == Dado::NumVersao ? versao : subModelo); });
    case Dado::PAF: return DecodificarPaginaDeCodigoECF(Montador().Texto(PAF1_, 42).Byte('|').Texto(PAF2_, 42).Bytes());
    default: return TVEVaECFClass::LerDado(dado);
    }
}

QString TVEVaECFEpson::LerCadastro(Dado dado)
{
    const RespostaEpson resposta = cadastro_.Consultar("0507", [this] { return Enviar(Comando("0507")); });
    const QString texto = DecodificarPaginaDeCodigoECF(resposta.Param(*OrigemDe(cadastro, dado)).Bytes());
    if (dado == Dado::NumLoja)
        return SomenteNumeros(texto);
    return dado == Dado::NumECF ? texto : texto.trimmed();
}

/// The last field serves for those that an older firmware does not send.
QString TVEVaECFEpson::LeIdentificacaoECF(qsizetype indice)
{
    const RespostaEpson resposta = Enviar(Comando("0402"));
    Lembrar(Dado::SubModeloECF, DecodificarPaginaDeCodigoECF(resposta.Params.value(subModelo)));
    Lembrar(Dado::NumVersao, DecodificarPaginaDeCodigoECF(resposta.Params.value(versao)));
    return DecodificarPaginaDeCodigoECF(resposta.Param(std::min(indice, resposta.Params.size() - 1)).Bytes());
}

Currency TVEVaECFEpson::LerTotal(Totalizador totalizador)
{
    if (const int* campo = OrigemDe(totais, totalizador))
        return Consultar(totaisDoDia).Param(*campo).Valor();
    if (totalizador == Totalizador::Subtotal)
        return LerSubtotal();
    if (totalizador != Totalizador::TotalPago)
        return TVEVaECFClass::LerTotal(totalizador);
    Currency pago;
    Tolerando({"0102"}, [&] { pago = Enviar(Comando("0A0A")).Param(2).Valor(); });
    return pago;
}

Currency TVEVaECFEpson::LerSubtotal()
{
    if (!RespostasComando.FindFieldByName("SubTotal")) {
        const Comando consulta(Estado() == estNaoFiscal ? "0E03" : "0A03");
        const auto guardar = [&] { RespostasComando.AddField("SubTotal", Enviar(consulta).Param(0).Texto()); };
        if (!Tolerando({"0102", "0A13"}, guardar))
            return {};
    }
    return RespostasComando.FieldByName("SubTotal").AsFloat();
}

TotalGeral TVEVaECFEpson::GrandeTotal()
{
    return Consultar(totaisDoDia).Param(0).GrandeTotal();
}

int TVEVaECFEpson::NumUltItem()
{
    Resposta numero;
    if (Tolerando({"0102"}, [&] { numero = Enviar(Comando("0903")).Param(0); }))
        RespostasComando.AddField("NumUltItem", numero.Texto());
    return int(numero.Inteiro());
}

TVEVaECFEstado TVEVaECFEpson::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    estado_ = estDesconhecido;
    RespostaEpson status;
    Tolerando({"0106"}, [&] { status = Enviar(Comando("0810")); });
    const bool emModoFiscal = status.BitFiscal(15) && status.BitFiscal(14);
    return emModoFiscal ? estado_ = EstadoDoDocumento(status) : estado_;
}

TVEVaECFEstado TVEVaECFEpson::EstadoDoDocumento(const RespostaEpson& status)
{
    const auto documento = DocumentoAberto(status.StatusFiscal & 0xF);
    switch (documento) {
    case DocumentoAberto::Cupom: {
        const RespostaEpson cupom = Enviar(Comando("0A0A"));
        return !emPagamento_ && cupom.Param(10).Bytes() < "2" ? estVenda : estPagamento;
    }
    case DocumentoAberto::NaoFiscal: return estNaoFiscal;
    case DocumentoAberto::Vinculado:
    case DocumentoAberto::Estorno:
    case DocumentoAberto::Relatorio: return estRelatorio;
    default: break;
    }
    switch (status.Param(0).Inteiro()) {
    case 2: return estBloqueada;
    case 3: return estRequerX;
    case 4: return estRequerZ;
    default: return documento == DocumentoAberto::Nenhum ? estLivre : estDesconhecido;
    }
}

TVEVaECFTipoDocumento TVEVaECFEpson::TipoUltimoDocumento()
{
    const qint64 ultimo = Enviar(Comando("0908")).Param(0).Inteiro();
    for (const auto& [codigo, documento] : documentos)
        if (codigo == ultimo)
            return documento;
    return docNenhum;
}

QDateTime TVEVaECFEpson::DataHora()
{
    return Enviar(Comando("0502")).DataHora(0);
}

QDateTime TVEVaECFEpson::DataMovimento()
{
    return Consultar(dadosDaJornada).DataHora(0);
}

QDateTime TVEVaECFEpson::DataHoraUltimaReducaoZ()
{
    return Consultar(dadosDaJornada).DataHora(2);
}

QDateTime TVEVaECFEpson::DataHoraSB()
{
    QDateTime gravacao;
    if (Tentar([&] { gravacao = TVEVaECFClass::DataHoraSB(); }))
        return gravacao;
    return Enviar(Comando("0402")).Param(dataDoSoftware).Data(u"ddmmyyyy").startOfDay();
}

bool TVEVaECFEpson::GavetaAberta()
{
    return Enviar(Comando("0708")).Sim(0);
}

bool TVEVaECFEpson::PoucoPapel()
{
    const RespostaEpson status = Enviar(Comando("0001"));
    return status.BitDaImpressora(0) || status.BitDaImpressora(2);
}

bool TVEVaECFEpson::HorarioVerao()
{
    return Enviar(Comando("0511")).Sim(0);
}

bool TVEVaECFEpson::ParamDescontoISSQN()
{
    return Enviar(Comando("0513")).Sim(0);
}

} // namespace velvora::ecf
