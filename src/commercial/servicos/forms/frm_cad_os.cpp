#include "commercial/servicos/forms/frm_cad_os.h"

#include "base/texto.h"
#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/documentos/forms/frm_lancamento.h"
#include "commercial/servicos/forms/frm_cad_horas_ord_serv.h"
#include "commercial/servicos/forms/frm_cons_ord_serv.h"

namespace velvora {

using namespace ui;

namespace {

// A job's hours add up beyond a day, which a time of day cannot show.
QString Duracao(const Value& tempo)
{
    if (tempo.IsNull())
        return {};
    const auto [dia, hora] = tempo.Moment();
    return ZerosEsquerda(DiaZero().daysTo(dia) * 24 + hora.hour(), 2) + FormatarHora(hora, u":nn");
}

} // namespace

TFrmCadOS::TFrmCadOS(TDmViduDad& dados, report::Output& saida)
    : TFrmCadPadrao(dados.ctx.prompts, "Lançamento de Ordem de Serviço", dados.ordensDeServico->CdsOS), dados_(dados),
      saida_(saida), ordens_(*dados.ordensDeServico)
{
    DescreveDadosPrincipais(Corpo().Grupo("Dados Principais").HabilitadoSe([this] { return !ordens_.Fechada(); }));
    DescreveServico(Corpo().Aba("Informações do Serviço"));
    DescreveEndereco(Corpo().Aba("Endereço do Cliente"));

    ActPesquisar.AoExecutar([this] {
        RecusaSeEditando();
        AbreFormModal<TFrmConsOrdServ>(dados_);
    });
    ActRelatorio.AoExecutar([this] { AbreFormModal<TFrmRelOrdServ>(dados_.ctx, saida_); });
    Acao& horas = NovaAcao("F8 - Lançar Horas Trabalhadas", icone::Calendario, [this] { LancaHoras(); });
    Rodape().Botao(horas.Tecla(Qt::Key_F8)).Espaco().Botao("&Fechar OS", icone::Cadeado, [this] { FechaOS(); });
    Rodape().Botao("&Liberar OS", icone::Desfazer, [this] { LiberaOS(); });
    BotoesHorizontais();
    FocoAoIncluir("N_CONTROLE");
    Tamanho(1000, 0);
}

void TFrmCadOS::DescreveDadosPrincipais(Painel& grupo)
{
    grupo.Campo("ID", "ID").SomenteLeitura().Campo("Numero de Controle", "N_CONTROLE");
    grupo.Codigo("Cód. Cliente", "ID_CONTATO", "Consultar Cliente", [this] { ConsultaCliente(); });
    grupo.AoSair([this] { SaiDoCliente(); }).Campo("Nome do Cliente", "CONTATO").SomenteLeitura();

    grupo.Linha()
        .Campo("Data Lançamento", "DATA_OS")
        .SomenteLeitura()
        .Campo("Hora lançamento", "HORA_OS")
        .SomenteLeitura();
    grupo.Campo("Data de Inicio", "DATA_INICIO").SomenteLeitura().Campo("Hora Inicio", "HORA_INICIO").SomenteLeitura();
    grupo.Campo("Data Termino", "DATA_FIM").SomenteLeitura().Campo("Hora Termino", "HORA_FIM").SomenteLeitura();
    grupo.Campo("Tempo Gasto", tempoGasto_).SomenteLeitura().Largura(10);
    AoAtualizar([this] { tempoGasto_->Define(Duracao(DataWork["TEMPO_GASTO"])); });

    grupo.Linha().Campo("Valor da OS", "VALOR_COBRADO").Campo("Desconto", "DESCONTO").Campo("Acrescimo", "ACRESCIMO");
    grupo.Campo("Outros Valores", "OUTROS").Campo("Valor Pago", "VALOR_PAGO");
    grupo.Lista("Forma de Pagto", "FORMAPAGTO", dados_.cadastros->CdsFormaPag, "ID", {"DESCRICAO"}).Estica();

    grupo.Linha().Radio(" Documento ", "DOCUMENTO", OpcoesDeTipoDeDocumento(), 4);
    grupo.Radio(" Status da oS ", "STATUS", OpcoesDeStatusOS(), 3);
}

void TFrmCadOS::DescreveServico(Painel& pagina)
{
    pagina.Memo("Problema reclamado pelo Cliente", "RECLAMADO", 5);
    pagina.Memo("Problema constatado pelo Técnico", "CONSTATADO", 5);
    pagina.Memo("Serviço realizado pelo Técnico", "REALIZADO", 5).SomenteLeitura();
}

void TFrmCadOS::DescreveEndereco(Painel& pagina)
{
    pagina.Campo("Endereço", "ENDERECO").Campo("Número", "NUMERO").Campo("Complemento", "COMPLEMENTO");
    pagina.Campo("Bairro", "BAIRRO");
    pagina.Linha().Campo("Cidade", "CIDADE").Lista("UF", "UF", OpcoesDeUf()).Campo("CEP", "CEP");
    pagina.Campo("Telefone", "TELEFONE").Campo("Celular", "CELULAR");
    pagina.Linha().Campo("CNPJ/CPF", "CNPJCPF").Campo("Inscrição/RG", "INSCRICAORG");
}

void TFrmCadOS::FormShow()
{
    ordens_.Dados_OS(0);
    dados_.cadastros->Dados_FormaPagto();
}

void TFrmCadOS::FormClose()
{
    if (DataWork.IsEditing())
        throw Recusa("É necessário confirmar ou cancelar os dados da OS!!!");
    DataWork.Close();
    ordens_.CdsOSHoras.Close();
}

void TFrmCadOS::ActExcluirExecute()
{
    ordens_.ConfereExclusao();
    if (ConfirmaExclusao())
        ordens_.Excluir();
}

// The box can only be left with a customer; F5 still gives the order up.
void TFrmCadOS::SaiDoCliente()
{
    if (!DataWork.IsEditing())
        return;
    if (!DataWork["ID_CONTATO"].IsNull())
        ordens_.DefineCliente(DataWork["ID_CONTATO"].Int());
    else if (!ConsultaCliente())
        throw Abortado();
}

bool TFrmCadOS::ConsultaCliente()
{
    const int cliente = EscolheCliente(dados_, saida_);
    if (cliente > 0)
        ordens_.DefineCliente(cliente);
    return cliente > 0;
}

void TFrmCadOS::LancaHoras()
{
    if (DataWork.IsEmpty())
        throw Recusa("É necessário inserir uma OS antes de lançar as horas trabalhadas!!!");
    // The hours window reads the order again, which would drop an edit.
    GravaDados(DataWork);
    AbreFormModal<TFrmCadHorasOrdServ>(dados_, ordens_.Id());
}

void TFrmCadOS::FechaOS()
{
    ordens_.ConfereFinalizacao();
    if (prompts_.PerguntaConfirmacao("Confirma o fechamento da ordem de serviço?"))
        ordens_.Finalizar();
}

void TFrmCadOS::LiberaOS()
{
    ordens_.ConfereReabertura();
    if (!prompts_.PerguntaConfirmacao("Confirma a liberação da ordem de serviço?"))
        return;
    ordens_.Reabrir();
    prompts_.Informar("Retirada do fechamento concluída com sucesso!!!");
}

} // namespace velvora
