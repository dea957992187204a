#include "ecf/balanca/balanca.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "ecf/device/log.h"

#include <QScopeGuard>

namespace velvora::ecf {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr auto kEsperaMinima = 1000ms;
constexpr auto kEsperaDoMonitor = 500ms;
constexpr auto kPausaEntreEscutas = 10ms;
// An answer is complete when the line has been quiet this long, which is a few characters at 1200 baud.
constexpr auto kSilencio = 30ms;
constexpr auto kRespostaMaisLonga = 400ms;
constexpr int kQuadrosIguaisParaEstavel = 3;

} // namespace

TVEVaBAL::TVEVaBAL(Relogio& relogio) : Device(relogio), relogio_(relogio)
{
    Device.SetPorta("COM1");
    Device.SetTimeOut(1);
    timer_.setInterval(200ms);
    timer_.callOnTimeout([this] { OnTimer(); });
}

void TVEVaBAL::SetModelo(TVEVaBALModelo modelo)
{
    if (modelo == modelo_)
        return;
    if (ativo_)
        throw Erro("Não é possível mudar o Modelo com VEVaBAL Ativo");
    modelo_ = modelo;
    protocolo_ = &ProtocoloDe(modelo);
    formato_ = {.PosIni = PosIni(), .PosFim = PosFim()};
    if (PosIni() == 0 && PosFim() == 0)
        SetPosicoes(protocolo_->PosIni, protocolo_->PosFim);
    ultima_ = {};
    Device.SetDefaultValues();
}

void TVEVaBAL::SetPosicoes(int PosIni, int PosFim)
{
    formato_.PosIni = PosIni;
    formato_.PosFim = PosFim;
}

void TVEVaBAL::Ativar()
{
    if (ativo_)
        return;
    const QString linha = "         Device: " + Device.DeviceToString(false);
    AcrescentarAoLog(ArqLOG, FaixaDeAtivacao(relogio_.Agora(), ModeloStr(), Device.Porta(), linha));
    if (!Device.Porta().isEmpty())
        Device.Ativar();
    ativo_ = true;
    ultima_ = {};
    AjustarTimer();
}

void TVEVaBAL::Desativar()
{
    ativo_ = false;
    AjustarTimer();
    Device.Desativar();
}

double TVEVaBAL::LePeso(int MillisecTimeOut)
{
    const auto restaurar = qScopeGuard([this, estavaAtiva = ativo_] {
        if (!estavaAtiva)
            Desativar();
    });
    Ativar();
    Pesar(milliseconds(MillisecTimeOut));
    Avisar();
    return ultima_.peso;
}

void TVEVaBAL::Pesar(milliseconds limite)
{
    using enum TVEVaBALClass::Espera;
    switch (protocolo_->espera) {
    case PedirAteEstabilizar: return AguardarRespostaPeso(limite, true);
    case OuvirAteEstabilizar: return AguardarRespostaPeso(limite, false);
    case OuvirAteHaverPeso: return AguardarPesoPositivo(limite);
    case PedirUmaVez: break;
    }
    if (Pedir())
        LeSerial(limite);
}

void TVEVaBAL::SolicitarPeso()
{
    GravaLog(" - " + HoraDoLog() + " TX -> " + protocolo_->pedido);
    if (protocolo_->limpaAntesDePedir)
        Device.Limpar();
    Device.EnviaByte(protocolo_->pedido);
}

bool TVEVaBAL::Pedir()
{
    try {
        SolicitarPeso();
    } catch (const ErroDePorta&) {
        ultima_ = {peso::FalhaDeLeitura};
        LogarResultado();
        return false;
    }
    relogio_.Dormir(protocolo_->pausaAposPedir);
    return true;
}

void TVEVaBAL::AguardarRespostaPeso(milliseconds limite, bool pedindo)
{
    const milliseconds prazo = relogio_.Decorrido() + limite;
    ultima_ = {peso::Instavel};
    while (ultima_.peso == peso::Instavel && relogio_.Decorrido() < prazo && (!pedindo || Pedir()))
        LeSerial(std::max(prazo - relogio_.Decorrido(), kEsperaMinima));
}

void TVEVaBAL::AguardarPesoPositivo(milliseconds limite)
{
    const milliseconds prazo = relogio_.Decorrido() + limite;
    Leitura ouvida{peso::FalhaDeLeitura};
    do {
        LeSerial(std::max(prazo - relogio_.Decorrido(), 1ms));
        if (ultima_.peso > 0)
            return;
        // The deadline nearly always falls between two frames; that last, empty read must not hide them.
        if (!ultima_.resposta.isEmpty())
            ouvida = ultima_;
        relogio_.Dormir(kPausaEntreEscutas);
    } while (relogio_.Decorrido() < prazo);
    ultima_ = ouvida;
}

void TVEVaBAL::LeSerial(milliseconds limite)
{
    try {
        ultima_ = protocolo_->quadros > 0 ? LerQuadros(limite) : LerPacote(limite);
    } catch (const ErroDePorta& erro) {
        ultima_ = {peso::FalhaDeLeitura, modelo_ == balLucasTec ? erro.what() : ""};
    }
    LogarResultado();
}

// Half an answer would read as a smaller weight, so the rest of it is waited for.
TVEVaBAL::Leitura TVEVaBAL::LerPacote(milliseconds limite)
{
    QByteArray resposta = Device.LeString(int(limite.count()));
    const milliseconds prazo = relogio_.Decorrido() + kRespostaMaisLonga;
    const auto completa = [&] { return protocolo_->fimDaResposta && resposta.endsWith(protocolo_->fimDaResposta); };
    try {
        while ((Device.IsSerialPort() || Device.IsTCPPort()) && !completa() && relogio_.Decorrido() < prazo)
            resposta += Device.LeString(int(kSilencio.count()));
    } catch (const TempoEsgotadoNaPorta&) {
        // The silence that ends the answer.
    }
    return Interpretar(resposta);
}

TVEVaBAL::Leitura TVEVaBAL::LerQuadros(milliseconds limite)
{
    Leitura leitura;
    int iguais = 0;
    for (int quadro = 0; quadro < protocolo_->quadros; ++quadro) {
        const double anterior = leitura.peso;
        leitura = Interpretar(Device.LeString(int(limite.count()), 0, "\r"));
        iguais = leitura.peso == anterior ? iguais + 1 : 1;
    }
    if (iguais < kQuadrosIguaisParaEstavel)
        leitura.peso = peso::Instavel;
    return leitura;
}

TVEVaBAL::Leitura TVEVaBAL::Interpretar(const QByteArray& resposta)
{
    GravaLog((modelo_ == balLibratek ? "- " : " - ") + HoraDoLog() + " RX <- " + resposta);
    return {InterpretarRepostaPeso(resposta), resposta};
}

double TVEVaBAL::InterpretarRepostaPeso(const QByteArray& resposta)
{
    return protocolo_->interpretar(resposta, formato_);
}

void TVEVaBAL::SetMonitorarBalanca(bool monitorar)
{
    monitorar_ = monitorar;
    AjustarTimer();
}

void TVEVaBAL::SetIntervalo(int milissegundos)
{
    timer_.stop();
    timer_.setInterval(std::max(milissegundos, 0));
    AjustarTimer();
}

void TVEVaBAL::AjustarTimer()
{
    if (monitorar_ && ativo_ && Intervalo() > 0)
        timer_.start();
    else
        timer_.stop();
}

void TVEVaBAL::OnTimer()
{
    timer_.stop(); // the event may open a dialog, under which ticks would pile up
    if (Device.BytesParaLer() > 0) {
        LeSerial(kEsperaDoMonitor);
        Avisar();
    }
    AjustarTimer();
}

void TVEVaBAL::Avisar() const
{
    if (OnLePeso)
        OnLePeso(ultima_.peso, ultima_.resposta);
}

void TVEVaBAL::GravaLog(const QByteArray& texto) const
{
    AcrescentarAoLog(ArqLOG, TraduzirControles(texto));
}

QByteArray TVEVaBAL::HoraDoLog() const
{
    return FormatarHora(relogio_.HoraAtual(), u"hh:nn:ss:zzz").toLatin1();
}

void TVEVaBAL::LogarResultado() const
{
    const bool comVirgula = modelo_ == balLucasTec || modelo_ == balLider || modelo_ == balLibratek;
    QByteArray linha = "              UltimoPesoLido: " + FormatarNumero(u"0.######", ultima_.peso).toLatin1();
    linha += comVirgula ? " , Resposta: " : " - Resposta: ";
    linha += modelo_ == balLibratek ? resposta::CampoDoPeso(ultima_.resposta, formato_) : ultima_.resposta;
    if (modelo_ == balToledo)
        linha += " - Protocolo: " + formato_.Protocolo.toLatin1();
    GravaLog(linha);
}

} // namespace velvora::ecf
