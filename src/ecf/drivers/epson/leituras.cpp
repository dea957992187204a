// The printer's state, counters, totals and identity, and the figures of the last Z.
#include "base/texto.h"
#include "ecf/drivers/epson/epson.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using enum Formato;
using Z = TVEVaECFDadosRZ;

constexpr const char* totaisDoDia = "0906";
constexpr const char* contadoresGerais = "0907";
constexpr const char* dadosDaJornada = "080A";
/// Kept until the next activation.
constexpr const char* cadastroDaLoja = "0507";
/// These two are asked with the number of the last Z.
constexpr const char* ultimaZ = "090D";
// The literal is split because a hex escape takes every hex digit that follows it: written in one
// piece, the zeros of the extension would run into \x1C. The byte 1C is the FS at which
// Comando::DeTexto parts the command 090D from its extension 0001.
constexpr const char* ultimaZISSQN = "090D\x1C"
                                     "0001";

// Each row ties a datum to a consultation and to the position of its field in the reply, counted
// from zero as in Params. A row with the wrong position yields another counter without any error.
// Position 10 of contadoresGerais has no row, hence the step from 9 to 11.
constexpr Registrador<Dado, Onde> dados[] = {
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
    {Dado::Cliche, {cadastroDaLoja, 0, Aparado}},
    {Dado::CNPJ, {cadastroDaLoja, 5, Aparado}},
    {Dado::IE, {cadastroDaLoja, 6, Aparado}},
    {Dado::IM, {cadastroDaLoja, 7, Aparado}},
    {Dado::NumECF, {cadastroDaLoja, 8, Texto}},
    {Dado::NumLoja, {cadastroDaLoja, 9, Numeros}},
    {Dado::UsuarioAtual, {cadastroDaLoja, 11, Aparado}},
};

// Positions 0, 4, 7 and 10 of this reply have no row; the first is the grand total, which
// GrandeTotal() reads by itself. Subtotal and TotalPago are not here either, since LerTotal asks
// for them with commands of their own.
constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::VendaBruta, {totaisDoDia, 1, Valor}},
    {Totalizador::TotalCancelamentos, {totaisDoDia, 2, Valor}},
    {Totalizador::TotalDescontos, {totaisDoDia, 3, Valor}},
    {Totalizador::TotalCancelamentosISSQN, {totaisDoDia, 5, Valor}},
    {Totalizador::TotalDescontosISSQN, {totaisDoDia, 6, Valor}},
    {Totalizador::TotalAcrescimos, {totaisDoDia, 8, Valor}},
    {Totalizador::TotalAcrescimosISSQN, {totaisDoDia, 9, Valor}},
    {Totalizador::TotalCancelamentosOPNF, {totaisDoDia, 11, Valor}},
    {Totalizador::TotalDescontosOPNF, {totaisDoDia, 12, Valor}},
    {Totalizador::TotalAcrescimosOPNF, {totaisDoDia, 13, Valor}},
    {Totalizador::TotalTroco, {totaisDoDia, 14, Valor}},
    {Totalizador::TotalSubstituicaoTributaria, {totaisDoDia, 15, Valor}},
    {Totalizador::TotalIsencao, {totaisDoDia, 16, Valor}},
    {Totalizador::TotalNaoTributado, {totaisDoDia, 17, Valor}},
    {Totalizador::TotalSubstituicaoTributariaISSQN, {totaisDoDia, 18, Valor}},
    {Totalizador::TotalIsencaoISSQN, {totaisDoDia, 19, Valor}},
    {Totalizador::TotalNaoTributadoISSQN, {totaisDoDia, 20, Valor}},
};

// These rows stop at position 24, just before primeiraAliquotaDaZ, because what follows varies in
// length and is walked by ColetarAliquotasDaZ. DataHoraEmissao must be filled before
// CompletarUltimaReducaoZ runs, which derives the date of the day from it.
constexpr CampoDaZ reducaoZ[] = {
    {&Z::CRZ, {ultimaZ, 0, Inteiro}},
    {&Z::COO, {ultimaZ, 1, Inteiro}},
    {&Z::CRO, {ultimaZ, 2, Inteiro}},
    {&Z::ValorVendaBruta, {ultimaZ, 3, Valor}},
    {&Z::SubstituicaoTributariaICMS, {ultimaZ, 4, Valor}},
    {&Z::IsentoICMS, {ultimaZ, 5, Valor}},
    {&Z::NaoTributadoICMS, {ultimaZ, 6, Valor}},
    {&Z::SubstituicaoTributariaISSQN, {ultimaZ, 7, Valor}},
    {&Z::IsentoISSQN, {ultimaZ, 8, Valor}},
    {&Z::NaoTributadoISSQN, {ultimaZ, 9, Valor}},
    {&Z::CancelamentoICMS, {ultimaZ, 10, Valor}},
    {&Z::CancelamentoISSQN, {ultimaZ, 11, Valor}},
    {&Z::CancelamentoOPNF, {ultimaZ, 12, Valor}},
    {&Z::DescontoICMS, {ultimaZ, 13, Valor}},
    {&Z::DescontoISSQN, {ultimaZ, 14, Valor}},
    {&Z::DescontoOPNF, {ultimaZ, 15, Valor}},
    {&Z::AcrescimoICMS, {ultimaZ, 16, Valor}},
    {&Z::AcrescimoISSQN, {ultimaZ, 17, Valor}},
    {&Z::AcrescimoOPNF, {ultimaZ, 18, Valor}},
    {&Z::TotalOperacaoNaoFiscal, {ultimaZ, 21, Valor}},
    {&Z::DataHoraEmissao, {ultimaZ, 22, DataEHora}},
    {&Z::ValorGrandeTotal, {ultimaZ, 24, GrandeTotal}},
};

/// Where the rates of a Z begin, in pairs of rate and total.
constexpr qsizetype primeiraAliquotaDaZ = 25;

/// The printer tells only the date of its latest day. Once another has begun, the day that the Z closed is the one on
/// which it was printed, unless the new one began on that same date: then the Z was left over from the eve.
QDate DiaFechadoPelaZ(const QDateTime& impressaEm, const QDateTime& movimento, TVEVaECFEstado estado)
{
    // In these two states no day has begun since the Z, so the latest day is the one it closed.
    // The same holds for a Z printed after that day began: opened on the 10th at 08:00 and closed
    // at 22:00, it gives the 10th.
    if (estado == estBloqueada || estado == estRequerX || impressaEm >= movimento)
        return movimento.date();
    // Here a newer day is already running. A Z of the 10th at 22:00 followed by a day opened on
    // the 11th gives the 10th; a Z of the 11th at 07:50 followed by a day opened at 08:00 on the
    // 11th also gives the 10th.
    return impressaEm.date().addDays(impressaEm.date() == movimento.date() ? -1 : 0);
}

// Positions in the reply to 0402. The enum is unscoped so that its values pass directly as indices
// to LeIdentificacaoECF and Param.
enum CampoDeIdentificacao { serie = 0, serieDaMFD = 1, subModelo = 3, versao = 5, dataDoSoftware = 8 };

// Codes in the reply to 0908. Both 14 and 29 give docRG, and a code without a row makes
// TipoUltimoDocumento answer docNenhum.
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

// The tables are constants with static storage, so whatever refers to them stays valid for the
// life of the program.
Descritores TVEVaECFEpson::Tabelas()
{
    return {dados, totais, reducaoZ};
}

// Takes a consultation as the tables write it and returns the fields of its reply, by one of three
// routes: the shop's registration through cadastro_, the last Z with its number attached, and the
// rest through Consultar.
QByteArrayList TVEVaECFEpson::CamposDaConsulta(const QByteArray& consulta)
{
    if (consulta == cadastroDaLoja)
        return cadastro_.Consultar(consulta, [&] { return Enviar(Comando(consulta)); }).Params;
    // The prefix matches both ultimaZ and ultimaZISSQN. DeTexto gives the former the extension
    // 0000 and the latter 0001, and the number of the Z then goes as the first parameter of
    // either.
    if (consulta.startsWith(ultimaZ))
        return Enviar(Comando::DeTexto(consulta).AddParamString(Owner().NumCRZ().toLatin1())).Params;
    return Consultar(consulta).Params;
}

// Handles the data that are not a plain position in a reply; the others go on to the base class.
QString TVEVaECFEpson::LerDado(Dado dado)
{
    switch (dado) {
    case Dado::NumSerie: return LeIdentificacaoECF(serie);
    case Dado::NumSerieMFD: return LeIdentificacaoECF(serieDaMFD);
    case Dado::SubModeloECF:
    case Dado::NumVersao:
        // One reply to 0402 carries both values and LeIdentificacaoECF records the two of them,
        // whichever was asked for.
        return Lembrado(dado, [&] { return LeIdentificacaoECF(dado == Dado::NumVersao ? versao : subModelo); });
    // Comes from what IdentificaPAF stored, without a command to the printer: the MD5 first, then
    // the name and version.
    case Dado::PAF: return DecodificarPaginaDeCodigoECF(Montador().Texto(PAF1_, 42).Byte('|').Texto(PAF2_, 42).Bytes());
    default: return TVEVaECFClass::LerDado(dado);
    }
}

/// The last field serves for those that an older firmware does not send.
QString TVEVaECFEpson::LeIdentificacaoECF(qsizetype indice)
{
    const RespostaEpson resposta = Enviar(Comando("0402"));
    // value() gives an empty array for a field that was not sent, where Param would throw and
    // spoil the reading of the other fields.
    Lembrar(Dado::SubModeloECF, DecodificarPaginaDeCodigoECF(resposta.Params.value(subModelo)));
    Lembrar(Dado::NumVersao, DecodificarPaginaDeCodigoECF(resposta.Params.value(versao)));
    // With a reply of a single field, serieDaMFD (1) becomes min(1, 0) = 0, the plain serial
    // number. A reply without fields gives -1, which Param rejects with an exception.
    return DecodificarPaginaDeCodigoECF(resposta.Param(std::min(indice, resposta.Params.size() - 1)).Bytes());
}

Currency TVEVaECFEpson::LerTotal(Totalizador totalizador)
{
    if (totalizador == Totalizador::Subtotal)
        return LerSubtotal();
    if (totalizador != Totalizador::TotalPago)
        return TVEVaECFClass::LerTotal(totalizador);
    Currency pago;
    // A refusal with 0102 leaves `pago` at its initial value; another error goes up to the caller.
    Tolerando({"0102"}, [&] { pago = Enviar(Comando("0A0A")).Param(2).Valor(); });
    return pago;
}

Currency TVEVaECFEpson::LerSubtotal()
{
    // The subtotal is asked for only while RespostasComando has no such field, which also spares
    // the commands that Estado() sends.
    if (!RespostasComando.FindFieldByName("SubTotal")) {
        const Comando consulta(Estado() == estNaoFiscal ? "0E03" : "0A03");
        // Enviar runs before AddField, so a refused command leaves no field behind and the next
        // call asks again.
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

// When the printer refuses with 0102, no field is added and the result is the number of an empty
// Resposta.
int TVEVaECFEpson::NumUltItem()
{
    Resposta numero;
    if (Tolerando({"0102"}, [&] { numero = Enviar(Comando("0903")).Param(0); }))
        RespostasComando.AddField("NumUltItem", numero.Texto());
    return int(numero.Inteiro());
}

// Adds what the table reducaoZ cannot express: the date of the day, which is deduced, and the
// lists of rates, one consultation for each tax.
void TVEVaECFEpson::CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos)
{
    z.DataDoMovimento = DiaFechadoPelaZ(z.DataHoraEmissao, Owner().DataMovimento(), Owner().Estado());
    ColetarAliquotasDaZ(campos(ultimaZ), Tributo::ICMS);
    ColetarAliquotasDaZ(campos(ultimaZISSQN), Tributo::ISSQN);
}

// Walks the pairs at the tail of the reply: rate at 25 and total at 26, then 27 and 28, until the
// fields run out. A reply of 25 fields or fewer collects nothing.
void TVEVaECFEpson::ColetarAliquotasDaZ(const QByteArrayList& campos, Tributo tributo)
{
    // Wrapping the list gives access to Param, which checks the index, so a programmed rate that
    // comes without its total throws.
    const RespostaEpson reducao{.Params = campos};
    for (qsizetype campo = primeiraAliquotaDaZ; campo < reducao.Params.size(); campo += 2) {
        // The Z brings only the value of the rate, so the rest of the entry comes from the
        // programmed rate of the same tax. A pair whose rate is not programmed is skipped.
        if (const TVEVaECFAliquota* programada = AchaICMSAliquota(reducao.Param(campo).Valor().ToDouble(), tributo)) {
            // A copy, so that the day's total does not get written into the programmed rate.
            TVEVaECFAliquota aliquota = *programada;
            aliquota.Total = reducao.Param(campo + 1).Valor();
            DadosReducaoZClass.AdicionaAliquota(aliquota);
        }
    }
}

TVEVaECFEstado TVEVaECFEpson::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    // Set before the command goes out: if Enviar throws something other than 0106, the state left
    // behind is unknown and not the earlier one.
    estado_ = estDesconhecido;
    RespostaEpson status;
    Tolerando({"0106"}, [&] { status = Enviar(Comando("0810")); });
    // Both bits are required; with either one off the state remains estDesconhecido and the open
    // document is not examined.
    const bool emModoFiscal = status.BitFiscal(15) && status.BitFiscal(14);
    return emModoFiscal ? estado_ = EstadoDoDocumento(status) : estado_;
}

// An open document takes precedence over the state of the day, which counts only when the low bits
// name none of the listed documents.
TVEVaECFEstado TVEVaECFEpson::EstadoDoDocumento(const RespostaEpson& status)
{
    // A fiscal status of 0xC001 gives 1, Cupom; 0xC008 gives 8, NaoFiscal.
    const auto documento = DocumentoAberto(status.StatusFiscal & 0xF);
    switch (documento) {
    case DocumentoAberto::Cupom: {
        // Field 10 is compared as text: "2" and "3" mean payment, while "1" or an empty field does
        // not. It is not even looked at when the driver's own phase already says payment.
        const RespostaEpson cupom = Enviar(Comando("0A0A"));
        // The printer itself knows it only after the first payment.
        const bool emPagamento = Cupom().fase == FaseDoCupom::Pagamento || cupom.Param(10).Bytes() >= "2";
        return emPagamento ? estPagamento : estVenda;
    }
    case DocumentoAberto::NaoFiscal: return estNaoFiscal;
    case DocumentoAberto::Vinculado:
    case DocumentoAberto::Estorno:
    case DocumentoAberto::Relatorio: return estRelatorio;
    default: break;
    }
    // Also reached with low bits that the enum does not list, such as 5. The codes 2 to 4 still
    // decide then, but the default is estDesconhecido, because only 0 proves that nothing is open.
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

// Fields 0 and 1 of the reply, date and time; the last Z has its own in 2 and 3.
QDateTime TVEVaECFEpson::DataMovimento()
{
    return Consultar(dadosDaJornada).DataHora(0);
}

QDateTime TVEVaECFEpson::DataHoraUltimaReducaoZ()
{
    return Consultar(dadosDaJornada).DataHora(2);
}

// The base class's answer is preferred. If it fails, the identification supplies a date without a
// time, so the result is the start of that day.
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

// MudaHorarioVerao(bool) depends on this answer: the 0510 carries no wanted value, so it is sent
// only when the present one differs.
bool TVEVaECFEpson::HorarioVerao()
{
    return Enviar(Comando("0511")).Sim(0);
}

bool TVEVaECFEpson::ParamDescontoISSQN()
{
    return Enviar(Comando("0513")).Sim(0);
}

} // namespace velvora::ecf
