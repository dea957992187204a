// The component's life, its files and its links. The device's commands are in comandos.cpp.
#include "dfe/sat/componente.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/texto.h"
#include "dfe/sat/extrato.h"
#include "ecf/device/log.h"

namespace velvora::sat {
namespace {

constexpr Codificado<TVEVaSATModelo> kModelos[] = {{satNenhum, "Não Definido"},
                                                   {satDinamico_cdecl, "Emulador_SAT_Dinamico_cdecl"},
                                                   {satDinamico_stdcall, "Emulador_SAT_Dinamico"}};

} // namespace

TVEVaSAT::~TVEVaSAT()
{
    // Clears the pointer that the linked extrato holds to this object, which would otherwise
    // dangle.
    SetExtrato(nullptr);
}

void TVEVaSAT::SetModelo(TVEVaSATModelo modelo)
{
    // Setting the same model again is allowed at any time; a different one needs DesInicializar
    // first.
    if (modelo != modelo_ && Inicializado())
        throw EVEVaSATErro("Não é possível mudar o Modelo com o SAT Inicializado");
    modelo_ = modelo;
}

QString TVEVaSAT::ModeloStr() const
{
    return CodigoDe(kModelos, modelo_);
}

void TVEVaSAT::SetNomeDLL(const QString& nome)
{
    nomeDLL_ = nome.trimmed();
    // A bare drive first gains its separator, so that the next test completes it: "C:" becomes
    // "C:\" and then "C:\SAT.DLL". An empty name becomes "SAT.DLL".
    if (nomeDLL_.endsWith(':'))
        nomeDLL_ += '\\';
    if (nomeDLL_.isEmpty() || TerminaEmSeparador(nomeDLL_))
        nomeDLL_ += "SAT.DLL";
}

void TVEVaSAT::Inicializar()
{
    if (Inicializado())
        return;
    if (modelo_ == satNenhum)
        throw EVEVaSATErro("Modelo de SAT não definido");
    // Gives the default name where SetNomeDLL was never called.
    SetNomeDLL(nomeDLL_);
    // If the library's constructor throws, the optional stays empty and Inicializado() remains
    // false.
    biblioteca_.emplace(JuntarCaminho(entorno_.pasta, nomeDLL_));
    DoLog("VEVaSAT.Inicializado");
}

// Forgets what came from the device, and Rede with it, but keeps CFe, CFeCanc and the settings.
// Rede must be filled again before it is sent.
void TVEVaSAT::DesInicializar()
{
    if (!Inicializado())
        return;
    biblioteca_.reset();
    DoLog("VEVaSAT.DesInicializado");
    Status = {};
    Resposta = TVEVaSATResposta();
    Rede = {};
}

int TVEVaSAT::GerarnumeroSessao()
{
    // Drawn with at most six digits, the width to which file names pad it. A number put in its
    // place by the event is used as it comes.
    numeroSessao = int(entorno_.sorteio.Entre(0, 999'998));
    if (OnGetNumeroSessao)
        OnGetNumeroSessao(numeroSessao);
    return numeroSessao;
}

void TVEVaSAT::DoLog(const QString& linha) const
{
    // A handler that returns false has seen the line, which still goes to the file.
    const bool tratado = OnGravarLog && OnGravarLog(linha);
    if (!tratado && !ArqLOG.isEmpty())
        ecf::AcrescentarAoLog(JuntarCaminho(entorno_.pasta, ArqLOG),
                              FormatarDataHora(entorno_.relogio.Agora(), u"dd/mm/yy hh:nn:ss:zzz") + " - " + linha);
}

void TVEVaSAT::InicializaCFe(TCFe& cfe) const
{
    // Must come first, as it would wipe the fields set below.
    cfe.Clear();
    cfe.infCFe.versaoDadosEnt = Config.infCFe_versaoDadosEnt;
    cfe.ide.CNPJ = Config.ide_CNPJ;
    cfe.ide.tpAmb = Config.ide_tpAmb;
    cfe.ide.numeroCaixa = Config.ide_numeroCaixa;
    cfe.ide.signAC = signAC();
    cfe.ide.modelo = kModeloCFe;
    cfe.Emit.CNPJ = Config.emit_CNPJ;
    cfe.Emit.IE = Config.emit_IE;
    cfe.Emit.IM = Config.emit_IM;
    cfe.Emit.cRegTrib = Config.emit_cRegTrib;
    cfe.Emit.cRegTribISSQN = Config.emit_cRegTribISSQN;
    cfe.Emit.indRatISSQN = Config.emit_indRatISSQN;
}

void TVEVaSAT::CFe2CFeCanc()
{
    CFeCanc.Clear();
    CFeCanc.infCFe.versao = CFe.infCFe.versao;
    // chCanc carries the prefix and ID does not, so it is added here.
    CFeCanc.infCFe.chCanc = kPrefixoCFe + CFe.infCFe.ID;
    CFeCanc.infCFe.dEmi = CFe.ide.dEmi;
    CFeCanc.infCFe.hEmi = CFe.ide.hEmi;
    CFeCanc.ide.CNPJ = CFe.ide.CNPJ;
    CFeCanc.ide.signAC = CFe.ide.signAC;
    CFeCanc.ide.numeroCaixa = CFe.ide.numeroCaixa;
    CFeCanc.Dest.CNPJCPF = CFe.Dest.CNPJCPF;
}

// The pointer to member picks the setting. A blank one takes its value from a freshly built
// TVEVaSATConfigArquivos, so a PastaEnvio of blanks gives "Enviado" and the defaults are written
// in one place only.
QString TVEVaSAT::Pasta(QString TVEVaSATConfigArquivos::*qual) const
{
    return (ConfigArquivos.*qual).trimmed().isEmpty() ? TVEVaSATConfigArquivos().*qual : ConfigArquivos.*qual;
}

// Builds the path from the program's folder inwards: the given folder, then the CNPJ, then the
// month, the last two only where the settings ask for them.
QString TVEVaSAT::CalcPath(const QString& pasta, QString CNPJ, QDate data) const
{
    QString caminho = JuntarCaminho(
        entorno_.pasta, SemSeparadorFinal(pasta.isEmpty() ? Pasta(&TVEVaSATConfigArquivos::PastaCFeVenda) : pasta));
    if (ConfigArquivos.SepararPorCNPJ) {
        CNPJ = SomenteNumeros(CNPJ.isEmpty() ? Config.emit_CNPJ : CNPJ);
        if (!CNPJ.isEmpty())
            caminho = JuntarCaminho(caminho, CNPJ);
    }
    if (ConfigArquivos.SepararPorMes) {
        // A document without an issue date is filed under today's month.
        if (!data.isValid())
            data = entorno_.relogio.DataAtual();
        // Left out when the path already contains these six digits, so a folder that names the
        // month does not get it twice.
        if (const QString mes = FormatarData(data, u"yyyymm"); !caminho.contains(mes))
            caminho = JuntarCaminho(caminho, mes);
    }
    // The handler gets the finished path and may replace it. The final "/" is added afterwards, so
    // callers can append a file name whatever it returns.
    if (OnCalcPath)
        OnCalcPath(caminho, CNPJ, data);
    return SemSeparadorFinal(caminho) + '/';
}

QString TVEVaSAT::CalcCFeNomeArq(const QString& pasta, const QString& nome, const QString& sufixo) const
{
    const QString pelaChave = ConfigArquivos.PrefixoArqCFe + SomenteNumeros(CFe.infCFe.ID);
    // Asking for a name creates the folder on disk, even if no file is written afterwards.
    return CriarPasta(CalcPath(pasta, CFe.Emit.CNPJ, CFe.ide.dEmi)) + (nome.isEmpty() ? pelaChave : nome) + sufixo +
           ".xml";
}

QString TVEVaSAT::CalcCFeCancNomeArq(const QString& pasta, const QString& nome, const QString& sufixo) const
{
    const TCFeCanc::TInfCFe& inf = CFeCanc.infCFe;
    // A request has no key of its own until the device answers, so it is named by the key of the
    // sale it cancels.
    const QString pelaChave = ConfigArquivos.PrefixoArqCFeCanc + SomenteNumeros(inf.ID.isEmpty() ? inf.chCanc : inf.ID);
    return CriarPasta(CalcPath(pasta, CFeCanc.Emit.CNPJ, CFeCanc.ide.dEmi)) + (nome.isEmpty() ? pelaChave : nome) +
           sufixo + ".xml";
}

void TVEVaSAT::EnviarEmail(const net::Email& email) const
{
    if (!MAIL)
        throw EVEVaSATErro("Componente VEVaMail não associado");
    MAIL->Send(email);
}

void TVEVaSAT::EnviarEmailComCFe(net::Email email)
{
    // The message is a copy, so the caller's own does not gain the attachment. The "AD" is fixed
    // here and does not follow PrefixoArqCFe.
    email.Anexos.insert(email.Anexos.begin(), {"AD" + SomenteNumeros(CFe.infCFe.ID) + ".xml", CFe.AsXMLString()});
    EnviarEmail(email);
}

void TVEVaSAT::SetExtrato(TVEVaSATExtratoClass* extrato)
{
    // Both old links are undone before the new one is made, so no third object keeps a pointer to
    // either side. Linking the same extrato again clears extrato_ here, skips the next step and
    // links anew; nullptr only unlinks.
    if (extrato && extrato->sat_)
        extrato->sat_->extrato_ = nullptr;
    if (extrato_)
        extrato_->sat_ = nullptr;
    extrato_ = extrato;
    if (extrato_)
        extrato_->sat_ = this;
}

TVEVaSATExtratoClass& TVEVaSAT::ExtratoLigado() const
{
    if (!extrato_)
        throw EVEVaSATErro("Nenhum componente \"VEVaSATExtrato\" associado");
    return *extrato_;
}

TVEVaSATExtratoClass& TVEVaSAT::ExtratoParaVenda() const
{
    TVEVaSATExtratoClass& extrato = ExtratoLigado();
    if (CFe.infCFe.ID.isEmpty())
        throw EVEVaSATErro("Nenhum CFe carregado na memória");
    return extrato;
}

void TVEVaSAT::ImprimirExtrato()
{
    ExtratoParaVenda().ImprimirExtrato();
}

void TVEVaSAT::ImprimirExtratoResumido()
{
    ExtratoParaVenda().ImprimirExtratoResumido();
}

void TVEVaSAT::ImprimirExtratoCancelamento()
{
    TVEVaSATExtratoClass& extrato = ExtratoLigado();
    // Either document is enough here, while the other two prints need CFe.
    if (CFeCanc.infCFe.ID.isEmpty() && CFe.infCFe.ID.isEmpty())
        throw EVEVaSATErro("Nenhum CFeCanc ou CFe carregado na memória");
    extrato.ImprimirExtratoCancelamento();
}

} // namespace velvora::sat
