// The fiscal day: its opening and closing, and who works in it.
#include "ecf/drivers/epson/epson.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

/// The most, in seconds, by which a Z may move the printer's clock.
constexpr int acertoMaximo = 300;
constexpr int tamanhoDaLinhaDoPAF = 42;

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
