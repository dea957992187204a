// The main window's way from the start, or from a change of user, to a logged-in user and a loaded company.
#include "app/forms/frm_menu.h"

#include "app/forms/frm_login_usuario.h"
#include "app/menu.h"
#include "app/servicos.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/empresas.h"
#include "commercial/dm_vidu_dad.h"
#include "data/transaction.h"
#include "shell/contexto.h"
#include "shell/rotinas/expediente.h"
#include "ui/dialogos.h"
#include "ui/frm_padrao.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QMenuBar>

namespace velvora::app {

void TFrmMenu::IniciaSessao()
{
    // Whatever stops the login, an error included, ends the program: the menu is never left open to nobody.
    autenticado_ = false;
    ui::portaria::DefineTeste({});
    // Nothing of the user who leaves stays behind the login: the work area is the next company's choice.
    fundo_->setVisible(false);
    if (calendario_)
        calendario_->setVisible(false);
    ui::Protegido(ctx_.prompts, [this] {
        const bool entrou = Autentica();
        // What the context reads from the database, which the login window does not need.
        if (entrou)
            ctx_.CompletaComOBanco();
        autenticado_ = entrou;
    });
    if (!autenticado_) {
        encerra_();
        return;
    }
    // Every window that an entry leads to is held to the entry's permission, however it is opened.
    ui::portaria::DefineTeste([this](const QStringList& entradas) { return PermiteAlguma(ctx_, entradas); });
    // Built once a user is in, so that the login window comes up sooner.
    if (!menuMontado_) {
        MontaMenu(*menuBar(), MenuPrincipal());
        MontaBarraDeFerramentas();
        menuMontado_ = true;
    }
    usuario_->setText(ctx_.UsuarioAtual);
    ui::Protegido(ctx_.prompts, [this] {
        CarregaEmpresa();
        AvisaCompromissos();
    });
}

bool TFrmMenu::Autentica()
{
    // What logging in needs but the login window does not: the access rows, the first user and the states.
    const auto prepara = [this] {
        // The engine learns meanwhile what the tables are that logging in and the company's loading read: the login
        // window, which reads only the companies, is not kept waiting for that.
        ctx_.db.DescribeAhead({"usuarios_itens", "usuarios_perfil", "usuarios_permissoes", "usuarios", "cod_uf_ibge",
                               "config_pdv", "config"});
        servicos_.usuarios->PreparaAcesso(ItensComPermissao());
        if (TDmClientes& clientes = *servicos_.dados->clientes; !clientes.Dados_UF())
            clientes.Gera_UF();
    };
    ctx_.IdEmpresaAtual = 1;

    Empresas& empresas = *servicos_.dados->empresas;
    if (!empresas.Dados_Empresas_Para_Escolha()) {
        prepara();
        ui::Protegido(ctx_.prompts, [this] { CadastraPrimeiraEmpresa(); });
        ctx_.prompts.Avisar("O aplicativo será reiniciado!!!");
        reinicia = empresas.Dados_Empresa();
        return false;
    }
    const std::unique_ptr<TFrmLoginUsuario> login =
        primeiroLogin_ ? std::move(primeiroLogin_)
                       : std::make_unique<TFrmLoginUsuario>(ctx_.prompts, *servicos_.usuarios, empresas);
    login->PreparaAntesDeEntrar(prepara);
    login->ShowModal();
    login->RelancaFalha();
    return login->sOK;
}

void TFrmMenu::CadastraPrimeiraEmpresa()
{
    Empresas& empresas = *servicos_.dados->empresas;
    Transaction transacao(ctx_.db);
    for (ClientDataSet* tabela : {&empresas.CdsEmpresa, &empresas.CdsConfig}) {
        tabela->Append();
        GravaDados(*tabela);
    }
    transacao.Commit();
    comandos_.AbreConfiguracoes();
}

void TFrmMenu::CarregaEmpresa()
{
    Empresas& empresas = *servicos_.dados->empresas;
    empresas.Dados_Empresa(ctx_.IdEmpresaAtual);
    empresa_->setText(empresas.CdsEmpresa["RAZAO_SOCIAL"].Text());
    empresas.CarregaDadosEmpresa();
    CarregarConfiguracao();
}

void TFrmMenu::AvisaCompromissos()
{
    const int dias = ctx_.config.DiasAgenda;
    if (const int compromissos = QuantidadeCompromissos(ctx_, dias); compromissos > 0)
        ctx_.prompts.Informar(
            QString("Há %1 compromissos agendados para os proximos %2 dias!").arg(compromissos).arg(dias));
}

void TFrmMenu::Configura()
{
    ui::Protegido(ctx_.prompts, comandos_.AbreConfiguracoes);
    CarregarConfiguracao();
    CarregaEmpresa();
}

} // namespace velvora::app
