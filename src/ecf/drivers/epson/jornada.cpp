// The fiscal day: its opening and closing, the figures of the last one closed, and who works in it.
#include "ecf/drivers/epson/epson.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using Z = TVEVaECFDadosRZ;

/// The most, in seconds, by which a Z may move the printer's clock.
constexpr int acertoMaximo = 300;
constexpr int tamanhoDaLinhaDoPAF = 42;

constexpr std::pair<int, std::optional<int> Z::*> contadoresDaZ[] = {{0, &Z::CRZ}, {1, &Z::COO}, {2, &Z::CRO}};

constexpr std::pair<int, std::optional<Currency> Z::*> totaisDaZ[] = {
    {3, &Z::ValorVendaBruta},
    {4, &Z::SubstituicaoTributariaICMS},
    {5, &Z::IsentoICMS},
    {6, &Z::NaoTributadoICMS},
    {7, &Z::SubstituicaoTributariaISSQN},
    {8, &Z::IsentoISSQN},
    {9, &Z::NaoTributadoISSQN},
    {10, &Z::CancelamentoICMS},
    {11, &Z::CancelamentoISSQN},
    {12, &Z::CancelamentoOPNF},
    {13, &Z::DescontoICMS},
    {14, &Z::DescontoISSQN},
    {15, &Z::DescontoOPNF},
    {16, &Z::AcrescimoICMS},
    {17, &Z::AcrescimoISSQN},
    {18, &Z::AcrescimoOPNF},
    {21, &Z::TotalOperacaoNaoFiscal},
};

enum CampoDaZ { emissao = 22, grandeTotal = 24, primeiraAliquota = 25 };

/// The printer tells only the date of its latest day. Once another has begun, the day that the Z closed is the one on
/// which it was printed, unless the new one began on that same date: then the Z was left over from the eve.
QDate DiaFechadoPelaZ(const QDateTime& impressaEm, const QDateTime& movimento, TVEVaECFEstado estado)
{
    if (estado == estBloqueada || estado == estRequerX || impressaEm >= movimento)
        return movimento.date();
    return impressaEm.date().addDays(impressaEm.date() == movimento.date() ? -1 : 0);
}

} // namespace

void TVEVaECFEpson::LeituraX()
{
    Comando leitura(Estado() == estRequerX ? "0805" : "0802"); // the first also opens the day
    leitura.TimeOut = TempoInicioMsg + 2;
    Alterar(leitura);
}

void TVEVaECFEpson::ReducaoZ(const QDateTime& dataHora)
{
    QDateTime acerto = dataHora;
    for (bool cancelouCupom = false;;) {
        try {
            return EmitirReducaoZ(acerto);
        } catch (const EVEVaECFErro& erro) {
            if (acerto.isValid() && erro.TemCodigo({"0107", "0503"}))
                acerto = {};
            else if (erro.TemCodigo({"0102"}) && !std::exchange(cancelouCupom, true))
                CancelaCupom();
            else
                throw;
        }
    }
}

void TVEVaECFEpson::EmitirReducaoZ(const QDateTime& dataHora)
{
    Comando reducao("0801", dataHora.isValid() ? "0001" : "0000");
    reducao.TimeOut = TempoInicioMsg + 30;
    if (dataHora.isValid()) {
        const QDateTime agora = DataHora();
        const QDateTime acerto = std::clamp(dataHora, agora.addSecs(-acertoMaximo), agora.addSecs(acertoMaximo));
        reducao.AddParamDateTime(acerto.date()).AddParamDateTime(acerto.time());
    } else {
        reducao.AddParamsVazios(2);
    }
    Alterar(reducao);
}

QString TVEVaECFEpson::DadosUltimaReducaoZ()
{
    PreparaDadosReducaoZ();
    Aliquotas();
    const QDateTime movimento = Owner().DataMovimento();
    const TVEVaECFEstado estado = Owner().Estado();
    const QByteArray CRZ = Owner().NumCRZ().toLatin1();
    const RespostaEpson reducao = Enviar(Comando("090D").AddParamString(CRZ));

    Z& z = DadosReducaoZClass;
    z.DataHoraEmissao = reducao.DataHora(emissao);
    z.DataDoMovimento = DiaFechadoPelaZ(z.DataHoraEmissao, movimento, estado);
    z.ValorGrandeTotal = reducao.Param(grandeTotal).GrandeTotal();
    for (const auto& [campo, contador] : contadoresDaZ)
        z.*contador = int(reducao.Param(campo).Inteiro());
    for (const auto& [campo, total] : totaisDaZ)
        z.*total = reducao.Param(campo).Valor();
    ColetarAliquotasDaZ(reducao, Tributo::ICMS);
    ColetarAliquotasDaZ(Enviar(Comando("090D", "0001").AddParamString(CRZ)), Tributo::ISSQN);
    z.CalculaValoresVirtuais();
    return z.MontaDadosReducaoZ();
}

void TVEVaECFEpson::ColetarAliquotasDaZ(const RespostaEpson& reducao, Tributo tributo)
{
    for (qsizetype campo = primeiraAliquota; campo < reducao.Params.size(); campo += 2) {
        if (const TVEVaECFAliquota* programada = AchaICMSAliquota(reducao.Param(campo).Valor().ToDouble(), tributo)) {
            TVEVaECFAliquota aliquota = *programada;
            aliquota.Total = reducao.Param(campo + 1).Valor();
            DadosReducaoZClass.AdicionaAliquota(aliquota);
        }
    }
}

void TVEVaECFEpson::CorrigeEstadoErro(bool reducao)
{
    TVEVaECFClass::CorrigeEstadoErro(reducao);
    if (Estado() != estLivre && Tentar([this] { Enviar(Comando("0210")); }))
        Pausar(500);
    LimpaCache();
}

void TVEVaECFEpson::MudaHorarioVerao()
{
    Enviar(Comando("0510"));
}

void TVEVaECFEpson::MudaHorarioVerao(bool horarioVerao)
{
    if (horarioVerao != HorarioVerao())
        MudaHorarioVerao();
}

/// The name only adorns the documents, so nothing that goes wrong here may hold up a sale.
void TVEVaECFEpson::IdentificaOperador(const QString& nome)
{
    QString atual;
    Tentar([&] { atual = DecodificarPaginaDeCodigoECF(Enviar(Comando("0551")).Param(0).Bytes()); });
    if (nome.trimmed().toUpper() == atual.trimmed().toUpper())
        return;
    if (!Tentar([&] { Enviar(Comando("0550", "0001").AddParamString(Campo(nome, 20))); }))
        return;

    // The printer is deaf for a moment while it records the name.
    QString COO;
    for (const Prazo limite = NovoPrazo(); COO.isEmpty() && relogio_.Decorrido() < limite;) {
        Pausar(100);
        Tentar([&] { COO = NumCupom(); });
    }
}

void TVEVaECFEpson::IdentificaPAF(const QString& nomeVersao, const QString& MD5)
{
    PAF1_ = Campo(MD5, tamanhoDaLinhaDoPAF);
    PAF2_ = Campo(nomeVersao, tamanhoDaLinhaDoPAF);
}

} // namespace velvora::ecf
