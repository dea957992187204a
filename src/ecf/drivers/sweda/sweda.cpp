// Activation, the detection of the generation, the exchange of one command, and the waits that the printer drives.
#include "ecf/drivers/sweda/sweda.h"

#include "ecf/drivers/sweda/biblioteca_sweda.h"
#include "ecf/drivers/sweda/familia.h"

#include "ecf/ecf.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using namespace sweda;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr int colunasSweda = 40;
// Both in seconds: the longest minimum wait that EnviaComando_ECF works out by itself, and the
// time-out up to which a command gets none.
constexpr int esperaMaxima = 10, timeOutSemEspera = 5;
/// Rounds of draining the line, for one that never falls silent.
constexpr int rodadasDaLimpeza = 50;
// The count may reach this value and still go on, so the sixth empty read in a row gives up.
constexpr int silenciosDoStatus = 5;
constexpr int pausaDoFimDeImpressao = 100;

} // namespace

TVEVaECFSweda::TVEVaECFSweda(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    // Set before activation, as the exchange picks the line it lowers and raises by this
    // handshake.
    device_->SetHandShake(hsDTR_DSR);
    colunas_ = colunasSweda;
    modeloStr_ = "Sweda";
    rfdid_ = "SW";
    naoFiscalTolera_ = {.pagamento = true};
    descritores_ = Tabelas();
}

TVEVaECFSweda::~TVEVaECFSweda()
{
    if (ativo_)
        TVEVaECFClass::Desativar();
}

// Forgets what an earlier activation learned before detecting again, since NumVersao and
// VersaoSweda reuse what they have stored and would otherwise describe the previous printer.
void TVEVaECFSweda::Ativar()
{
    if (ativo_)
        return;
    ExigirPortaSerial();
    TVEVaECFClass::Ativar();
    numVersao_.clear();
    numECF_.clear();
    numCRO_.clear();
    subModeloECF_.clear();
    modeloSweda_ = ' ';
    modeloStr_ = "Sweda";
    versaoSweda_ = swdNenhum;
    arredonda_ = false;
    esperaMinima_.reset();
    try {
        Tentar([this] { device_->Limpar(); });
        // The second call is a retry, made when the first found no generation: a model letter
        // still blank is asked for again.
        if (VersaoSweda() == swdNenhum && VersaoSweda() == swdNenhum)
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
    } catch (...) {
        // Any failure, in a query or in the detection, closes what the base class opened, so the
        // driver is not left half active.
        Desativar();
        throw;
    }
}

// Serves both values the detection needs, the model letter and the version. A blank letter is
// asked for again on the next call, while a version once stored is kept.
QString TVEVaECFSweda::NumVersao()
{
    if (modeloSweda_ == ' ') {
        const QByteArray resposta = EnviaComando("271");
        // The seventh character repeats the group asked for, which rejects an answer to another
        // query. The letter is the 125th byte, so a shorter reply leaves it unknown.
        if (resposta.startsWith(".+C") && Resposta(resposta).Byte(7) == '1')
            modeloSweda_ = resposta.size() >= 125 ? resposta[124] : ' ';
    }
    if (numVersao_.isEmpty()) {
        const QByteArray resposta = EnviaComando("27G");
        // Three characters such as "1.1". A reply of another kind stores "0.3", which then stands
        // as the version; an exception stores nothing.
        numVersao_ = resposta.startsWith(".+C") && Resposta(resposta).Byte(7) == 'G'
                         ? Resposta(resposta).Trecho(28, 3).Texto()
                         : "0.3";
    }
    return numVersao_;
}

// Detects once and keeps the result. The flags are cleared first, so an attempt that fails leaves
// none from before, and while it fails each call tries again.
TVEVaECFSwedaVersao TVEVaECFSweda::VersaoSweda()
{
    if (versaoSweda_ != swdNenhum)
        return versaoSweda_;
    modeloStr_ = "Sweda";
    arredonda_ = mfd_ = termica_ = false;
    const QString versao = NumVersao();
    if (versao.isEmpty() || modeloSweda_ == ' ')
        return swdNenhum;
    subModeloECF_ = FamiliaSweda(modeloSweda_);
    modeloStr_ = ("Sweda " + subModeloECF_).trimmed();
    const GeracaoSweda geracao = DetectarGeracaoSweda(modeloSweda_, versao);
    if (geracao.versao == swdNenhum)
        return swdNenhum;
    // Stored before "27H" is sent, so code that asks for the generation during that exchange gets
    // an answer instead of starting the detection again. If that query raises, ST stays and the
    // short version remains.
    versaoSweda_ = geracao.versao;
    arredonda_ = geracao.arredonda;
    mfd_ = termica_ = geracao.mfd;
    modeloStr_ += geracao.sufixo;
    // ST has a longer version of 12 characters, which replaces the three that the detection
    // needed.
    if (versaoSweda_ == swdST) {
        const QByteArray resposta = EnviaComando("27H");
        numVersao_ = resposta.startsWith(".+C") && Resposta(resposta).Byte(7) == 'H'
                         ? Resposta(resposta).Trecho(28, 12).Texto()
                         : "0.3";
    }
    return versaoSweda_;
}

bool TVEVaECFSweda::B11()
{
    return VersaoSweda() == swdB && NumVersao().trimmed() == "1.1";
}

// Runs one exchange: works out the minimum wait for printing, sends the frame, gathers the reply
// and turns a refusal into an exception. RecebeResposta leaves the raw bytes in RespostaComando,
// where they are cleaned before being read.
QByteArray TVEVaECFSweda::EnviaComando_ECF(const QByteArray& cmd)
{
    // Clears the wait on every exit, so a slow report does not delay the next command, even after
    // an exception.
    const auto encerrar = qScopeGuard([this] { esperaMinima_.reset(); });
    ComandoEnviado.clear();
    RespostaComando.clear();
    const bool reperguntar = cmd == "++";
    // A share of the time-out, from 1 to 10 seconds: 50 gives 5 on ST and 10 elsewhere, and 6 on
    // ST divides to 0 and is raised to 1. A wait set by the caller is left alone.
    if (AguardaImpressao && !mfd_ && !esperaMinima_ && TimeOut() > timeOutSemEspera) {
        const int divisor = versaoSweda_ == swdST ? 10 : 5;
        esperaMinima_ = relogio_.Decorrido() + seconds(std::clamp(TimeOut() / divisor, 1, esperaMaxima));
    }
    const QByteArray quadro = MontaFrameSweda(cmd);
    const TVEVaHandShake controle = device_->Parametros().HandShake;
    const auto sinal = [&](bool ligado) {
        Tentar([&] {
            if (controle == hsDTR_DSR)
                device_->MudarSinal(SinalDeSaida::Dtr, ligado);
            else if (controle == hsRTS_CTS)
                device_->MudarSinal(SinalDeSaida::Rts, ligado);
        });
    };
    // The handshake line is down while the frame goes out and up again before the reply is read.
    sinal(false);
    if (reperguntar) {
        // What is already on its way belongs to the answer that is being asked for.
        const QScopedValueRollback limite(device_->LimiteDeEscrita, limiteDeEscrita);
        while (!TransmitirComando(quadro)) {
        }
        ComandoEnviado = quadro;
    } else {
        Transmitir(quadro);
    }
    sinal(true);
    RecebeResposta();

    RespostaComando = LimparRespostaSweda(RespostaComando);
    const RespostaSweda lida = DecodificarRespostaSweda(RespostaComando, oldSeq_, modeloSweda_);
    // A refusal carries no sequence, so the last success remains the one that the next reply is
    // compared with.
    if (!lida.sequencia.isEmpty())
        oldSeq_ = lida.sequencia;
    if (lida.poucoPapel)
        DoOnMsgPoucoPapel("Papel acabando");
    // Looked at before the error, so lack of paper goes to its own handler. When that returns, the
    // caller gets the reply without an exception.
    if (lida.fimDePapel) {
        DoOnErrorSemPapel();
        return RespostaComando;
    }
    if (!lida.erro.isEmpty())
        throw ErroDaImpressora(ModeloStr(), lida.erro, QString::fromLatin1(lida.codigo));
    Pausar(IntervaloAposComando);
    return RespostaComando;
}

bool TVEVaECFSweda::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    if (AguardaImpressao && LimparRespostaSweda(retorno).startsWith(".-"))
        AguardaImpressao = false; // a refusal prints nothing
    return RespostaCompletaSweda(retorno);
}

// Answers whether printing has ended; false means ask again later. It talks to the device
// directly, which leaves ComandoEnviado, RespostaComando and the stored sequence of the command
// being waited for untouched.
bool TVEVaECFSweda::VerificaFimImpressao(Prazo& tempoLimite)
{
    if (esperaMinima_ && relogio_.Decorrido() < *esperaMinima_ && !mfd_) {
        Pausar(pausaDoFimDeImpressao);
        return false;
    }
    if (!EmLinha(1)) {
        Pausar(pausaDoFimDeImpressao);
        return false;
    }
    const TVEVaHandShake controle = device_->Parametros().HandShake;
    const SinalDeSaida sinal = controle == hsRTS_CTS ? SinalDeSaida::Rts : SinalDeSaida::Dtr;
    const bool comSinal = controle == hsDTR_DSR || controle == hsRTS_CTS;
    QByteArray lido;
    Tentar([&] {
        // Bytes left over from earlier would otherwise be taken for the start of the status reply.
        device_->Limpar();
        if (comSinal)
            device_->MudarSinal(sinal, false);
        device_->EnviaString(MontaFrameSweda(versaoSweda_ == swdA ? "271" : "23"));
        if (comSinal)
            device_->MudarSinal(sinal, true);
        // A printer that talks on without ending its answer is given up at the answer's own deadline.
        const Prazo fim = PrazoDaResposta();
        // Bytes that arrive set the count of silences back to zero, so a slow reply in pieces is
        // still gathered whole.
        for (int falhas = 0;
             falhas <= silenciosDoStatus && !RespostaCompletaSweda(lido) && relogio_.Decorrido() < fim;) {
            const QByteArray bytes = device_->LeString(200);
            if (bytes.isEmpty()) {
                ++falhas;
                continue;
            }
            lido += bytes;
            // A printer that talks is alive, so the caller's own deadline moves on with each piece
            // received.
            tempoLimite = NovoPrazo();
            falhas = 0;
        }
    });
    if (!RespostaCompletaSweda(lido))
        return false;
    const QByteArray resposta = LimparRespostaSweda(lido);
    // Generation A has finished when the four digits from character 14 are above zero. The others
    // are still busy while a "6" stands among characters 4 to 6: "060" goes on waiting, "000" ends
    // it.
    const bool terminou = versaoSweda_ == swdA
                              ? resposta.startsWith(".+C") && Resposta(resposta).Trecho(14, 4).Inteiro() > 0
                              : !resposta.mid(3, 3).contains('6');
    if (terminou)
        LimpaBuffer("VerificaFimImpressao");
    return terminou;
}

// Reads until silences outweigh data. Silence adds one and data takes one off, so silence,
// silence, data, silence, silence counts 1, 2, 1, 2, 3 and stops.
void TVEVaECFSweda::LimpaBuffer(const QString& origem)
{
    const TVEVaHandShake controle = device_->Parametros().HandShake;
    QByteArray lido;
    for (int falhas = 0, rodada = 0; falhas <= 2 && rodada < rodadasDaLimpeza; ++rodada) {
        const bool leu = Tentar([&] {
            if (controle == hsDTR_DSR)
                device_->MudarSinal(SinalDeSaida::Dtr, true);
            else if (controle == hsRTS_CTS)
                device_->MudarSinal(SinalDeSaida::Rts, true);
            Pausar(10);
            const QByteArray bytes = device_->LeString(200);
            lido += bytes;
            falhas = bytes.isEmpty() ? falhas + 1 : std::max(falhas - 1, 0);
        });
        // A read that raised never reached the count inside, so it is added here as a silence.
        if (!leu)
            ++falhas;
    }
    if (!lido.isEmpty())
        GravaLog("  Purge " + origem + ": ", lido);
    Tentar([this] { device_->Limpar(); });
}

// Asks for the state until it is one of those wanted. It returns normally when time runs out, so
// callers cannot take its return as proof of the state; a failed query is just tried again.
void TVEVaECFSweda::AguardaEstado(std::initializer_list<TVEVaECFEstado> estados, int milissegundos)
{
    const Prazo limite = relogio_.Decorrido() + milliseconds(milissegundos);
    while (relogio_.Decorrido() <= limite) {
        TVEVaECFEstado estado = estDesconhecido;
        if (Tentar([&] { estado = Estado(); }) && std::ranges::find(estados, estado) != estados.end())
            return;
        GravaLog("   Esperando Estado");
        Pausar(100);
    }
}

QByteArrayList TVEVaECFSweda::LeRespostaLonga(const QByteArray& cmd)
{
    return sweda::LerRespostaLonga(*this, cmd);
}

QByteArray TVEVaECFSweda::Texto(const QString& texto)
{
    // Encoded first, so that the search for frame bytes runs over the very bytes that will be
    // sent.
    return sweda::SemControlesSweda(CodificarPaginaDeCodigoECF(texto));
}

} // namespace velvora::ecf
