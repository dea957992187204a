/*
 * Decides which driver the component talks to, opens and closes the link, and guards the way to
 * the driver. driver_ points to the driver in use, which driverProprio_ owns unless an emulator
 * lends its own; Instalar replaces both together. Model, emulator and RFD writer can be exchanged
 * only while inactive. Passo refuses work while inactive and names the step for the log, and
 * Executar wraps it in the OnAntes, OnDepois and OnErro callbacks.
 */
#include "ecf/ecf.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "ecf/drivers/modelos.h"
#include "ecf/kit/tentativas.h"

#include <QScopedValueRollback>

namespace velvora::ecf {

QString NomeArqCAT52(const QString& RFDID, const QString& numeroSerie, QDate data)
{
    // For "BE" and a serial number ending in 12345 this gives "BE1" + "12345" + ".". Each date
    // part then takes one base-36 digit: 25, 12 and 17 become P, C and H. The cap at 35 keeps a
    // year such as 2040 to a single Z.
    QString nome = AjustarDireita(RFDID, 3, '1') + AjustarEsquerda(numeroSerie.right(5), 5, '0') + '.';
    for (const int parte : {data.day(), data.month(), data.year() % 100})
        nome += QString::number(std::min(parte, 35), 36).toUpper();
    return NomeSeguro(nome);
}

// The ecfNenhum driver stands in from the start, so driver_ is not null before a model is chosen.
// The initialisers rely on the member order: device_ must exist before a driver is made, and
// driverProprio_ before driver_ reads it.
TVEVaECF::TVEVaECF(Relogio& relogio, Prompts& prompts)
    : relogio_(relogio), prompts_(prompts), device_(relogio), driverProprio_(CriarDriver(ecfNenhum, *this)),
      driver_(driverProprio_.get())
{
    RegistrarTags();
}

// NOLINTNEXTLINE(bugprone-exception-escape): a port or a driver fails with an Erro, which Tentar takes
TVEVaECF::~TVEVaECF()
{
    // Deactivation comes first, while the driver and the writer are still linked. After that the
    // emulator and the writer, neither of them owned, are left without a pointer to this object.
    Tentar([this] { Desativar(); });
    LigarEmulador(nullptr);
    if (rfd_)
        rfd_->ecf_ = nullptr;
}

void TVEVaECF::RecusarSeAtivo(const QString& mensagem) const
{
    if (ativo_)
        throw EVEVaECFErro(mensagem);
}

void TVEVaECF::SetModelo(TVEVaECFModelo modelo)
{
    if (modelo == modelo_)
        return;
    RecusarSeAtivo("Não é possível mudar o Modelo com o ECF Ativo");
    if (modelo != ecfECFVirtual)
        return SetModelo(modelo, CriarDriver(modelo, *this));
    if (!emulador_)
        throw EVEVaECFErro("VEVaECF.ECFVirtual não foi atribuido");
    Instalar(modelo, emulador_->Driver(), nullptr);
}

void TVEVaECF::SetModelo(TVEVaECFModelo modelo, std::unique_ptr<TVEVaECFClass> driver)
{
    RecusarSeAtivo("Não é possível mudar o Modelo com o ECF Ativo");
    // The reference is taken before the move, because within one call the pointer could be emptied
    // before it was read. The driver must not be null.
    TVEVaECFClass& novo = *driver;
    Instalar(modelo, novo, std::move(driver));
}

void TVEVaECF::Instalar(TVEVaECFModelo modelo, TVEVaECFClass& driver, std::unique_ptr<TVEVaECFClass> proprio)
{
    // The settings are copied while the old driver still exists, for the last assignment here may
    // destroy it.
    static_cast<AjustesECF&>(driver) = Ajustes();
    modelo_ = modelo;
    driver_ = &driver;
    driverProprio_ = std::move(proprio);
}

void TVEVaECF::SetECFVirtual(EmuladorECF* emulador)
{
    if (emulador == emulador_)
        return;
    RecusarSeAtivo("Não é possível mudar VEVaECF.ECFVirtual com o componente ativo");
    // The emulator first leaves the component it served, so that two components do not share its
    // driver.
    if (emulador)
        emulador->SetECF(nullptr);
    LigarEmulador(emulador);
}

void TVEVaECF::LigarEmulador(EmuladorECF* emulador)
{
    if (emulador_) {
        emulador_->ecf_ = nullptr;
        emulador_->Driver().Vincular(nullptr);
    }
    emulador_ = emulador;
    if (emulador) {
        emulador->ecf_ = this;
        emulador->Driver().Vincular(this);
    }
    // With the virtual model in use, driver_ points into the old emulator and must be redirected.
    // That emulator has to be alive still, since Instalar copies the settings from its driver.
    if (modelo_ != ecfECFVirtual)
        return;
    if (emulador)
        Instalar(ecfECFVirtual, emulador->Driver(), nullptr);
    else
        SetModelo(ecfNenhum);
}

void TVEVaECF::SetRFD(EscritorRFD* rfd)
{
    if (rfd == rfd_)
        return;
    RecusarSeAtivo("Não é possível mudar VEVaECF.RFD com o componente ativo");
    if (rfd) {
        rfd->SetECF(nullptr);
        rfd->ecf_ = this;
    }
    if (rfd_)
        rfd_->ecf_ = nullptr;
    rfd_ = rfd;
}

void TVEVaECF::Ativar()
{
    if (ativo_)
        return;
    if (modelo_ == ecfNenhum)
        throw EVEVaECFNaoInicializado("Modelo não definido");
    const bool procurar = device_.Porta().isEmpty() || device_.Porta().compare("procurar", Qt::CaseInsensitive) == 0;
    if (procurar && modelo_ == ecfECFVirtual)
        throw EVEVaECFErro("Porta não definida");

    // Already now, since a driver that probes its printer may read through the component.
    ativo_ = true;
    try {
        procurar ? AtivarNaPortaQueResponder() : driver_->Ativar();
        if (rfd_)
            rfd_->Ativar();
    } catch (...) {
        // This needs ativo_ still set, or Desativar would return without closing anything. Tentar
        // keeps a failure of the cleanup from replacing the original error.
        Tentar([this] { Desativar(); });
        throw;
    }
}

void TVEVaECF::AtivarNaPortaQueResponder()
{
    // Retrying is off during the search, and its former value returns on every way out, exceptions
    // included.
    const QScopedValueRollback retentar(driver_->Retentar, false);
    const QString pedida = device_.Porta();
    for (const QString& porta : TVEVaDevice::AcharPortasSeriais()) {
        device_.SetPorta(porta);
        if (Tentar([this] { driver_->Ativar(); }))
            return;
        // Driver and port are both closed before the next name is tried, as the failed attempt may
        // have left either open.
        driver_->Desativar();
        device_.Desativar();
    }
    // The requested name comes back, so a later Ativar searches again. After a success the port
    // found stays set, and the next activation goes straight to it.
    device_.SetPorta(pedida);
    throw EVEVaECFNaoInicializado("Impressora " + ModeloStr() + " não encontrada em nenhuma porta serial");
}

void TVEVaECF::Desativar()
{
    // The flag falls before any other step, so a repeated or nested call returns at once, even if
    // a step below throws.
    if (!std::exchange(ativo_, false))
        return;
    driver_->GravaLog(FormatarData(relogio_.DataAtual()) + " Desativar");
    if (rfd_)
        rfd_->Desativar();
    driver_->Desativar();
    device_.Desativar();
}

TVEVaECFClass& TVEVaECF::Passo(const QString& descricao)
{
    if (!ativo_)
        throw EVEVaECFNaoInicializado("Componente VEVaECF não está Ativo");
    driver_->ComandoLOG = descricao;
    return *driver_;
}

bool TVEVaECF::Executar(const QString& operacao, const QStringList& argumentos, const std::function<void()>& acao)
{
    // OnAntes runs outside the try, so what it throws goes straight to the caller and OnErro does
    // not see it.
    if (OnAntes)
        OnAntes(operacao);
    try {
        // Being inside the try, a refusal for an inactive component is offered to OnErro as well.
        // Its log entry reads like "CancelaItemVendido(3)".
        Passo(argumentos.isEmpty() ? operacao : operacao + '(' + argumentos.join(", ") + ')');
        acao();
    } catch (const Erro& erro) {
        if (OnErro && OnErro(operacao, erro))
            return false;
        throw;
    }
    if (OnDepois)
        OnDepois(operacao);
    return true;
}

Currency TVEVaECF::LerTotal(Totalizador totalizador)
{
    return ArredondarMeioPar(Passo(NomeDe(totalizador)).LerTotal(totalizador));
}

bool TVEVaECF::Arredonda()
{
    return Passo("Arredonda").Arredonda() || (MFD() && driver_->ArredondaItemMFD);
}

QByteArray TVEVaECF::RetornaInfoECF(const QString& registrador)
{
    return Passo("RetornaInfoECF(" + registrador + ")").RetornaInfoECF(registrador);
}

template <typename Lista>
void TVEVaECF::Carregar(const char* passo, void (TVEVaECFClass::*carregar)(), std::optional<Lista>& lista)
{
    // An inactive component is refused before the try, which leaves a table loaded earlier
    // untouched.
    TVEVaECFClass& driver = Passo(passo);
    try {
        (driver.*carregar)();
    } catch (...) {
        // An empty optional means not loaded, which differs from a loaded table without rows.
        lista.reset();
        throw;
    }
}

void TVEVaECF::CarregaAliquotas()
{
    // The pointer names the base method, but the call through it is virtual and reaches the
    // override of the model.
    Carregar("CarregaAliquotas", &TVEVaECFClass::CarregaAliquotas, driver_->aliquotas_);
}

void TVEVaECF::CarregaTotalizadoresNaoTributados()
{
    Carregar("CarregaTotalizadoresNaoTributados", &TVEVaECFClass::CarregaTotalizadoresNaoTributados,
             driver_->totalizadoresNaoTributados_);
}

void TVEVaECF::CarregaFormasPagamento()
{
    Carregar("CarregaFormasPagamento", &TVEVaECFClass::CarregaFormasPagamento, driver_->formasPagamento_);
}

void TVEVaECF::CarregaRelatoriosGerenciais()
{
    Carregar("CarregaRelatoriosGerenciais", &TVEVaECFClass::CarregaRelatoriosGerenciais,
             driver_->relatoriosGerenciais_);
}

void TVEVaECF::CarregaComprovantesNaoFiscais()
{
    Carregar("CarregaComprovantesNaoFiscais", &TVEVaECFClass::CarregaComprovantesNaoFiscais,
             driver_->comprovantesNaoFiscais_);
}

void TVEVaECF::CarregaUnidadesMedida()
{
    Carregar("CarregaUnidadesMedida", &TVEVaECFClass::CarregaUnidadesMedida, driver_->unidadesMedida_);
}

} // namespace velvora::ecf
