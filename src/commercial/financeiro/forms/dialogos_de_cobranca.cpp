/*
 * Two dialogs that gather input for charges: the data of a series of instalments and a bar code.
 * Each checks what was entered and only then stores it in a member, `serie` or `codigo`, and
 * closes. A refusal throws before that, so the window stays open and the member keeps its earlier
 * value.
 */
#include "commercial/financeiro/forms/dialogos_de_cobranca.h"

#include "base/texto.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {
namespace {

// Both the limit of the typed document and the width of a generated one: 57 becomes 0000000057.
constexpr int digitosDoDocumento = 10;
constexpr int menorCodigo = 30;

} // namespace

TFrmDadosCobranca::TFrmDadosCobranca(TDmViduDad& dados, report::Output& saida)
    : TFrmPadrao(dados.ctx.prompts, "Dados da cobrança"), dados_(dados), saida_(saida)
{
    ui::Painel& cliente = Corpo().Grupo("Cliente");
    cliente.Campo("Nome do cliente", nome_).SomenteLeitura().Estica(40);
    cliente.Botao("Selecionar o cliente", ui::icone::Pesquisar, [this] { SelecionaCliente(); });
    cliente.Linha().Campo("Endereço", endereco_).SomenteLeitura().Largura(52);
    cliente.Campo("CNPJ/CPF", cnpjCpf_).SomenteLeitura().Largura(20);

    ui::Painel& cobranca = Corpo().Grupo("Cobrança");
    cobranca.Inteiro("Dia. Venc.", dia_).Campo("Nº Documento", documento_).Limite(digitosDoDocumento).Largura(14);
    cobranca.Moeda("Valor Contrato", valor_).Dica("O valor de cada parcela").Inteiro("Parcelas", parcelas_);

    BotoesConfirmaCancela(NovaAcao("Confirmar", ui::icone::Confirmar, [this] { Confirma(); }),
                          AcaoDeFechar("Cancelar", ui::icone::Cancelar));
}

void TFrmDadosCobranca::SelecionaCliente()
{
    // When no customer is found, the form keeps what it already shows.
    if (!dados_.clientes->Dados_Contato(EscolheCliente(dados_, saida_)))
        return;
    const Row cliente = dados_.clientes->CdsContatos.Current();
    idCliente_ = cliente["ID"].Int();
    nome_->Define(cliente["NOME"]);
    endereco_->Define(QString("%1, %2 %3 - %4")
                          .arg(cliente["ENDERECO"].Text().trimmed(), cliente["NUM_END"].Text(),
                               cliente["COMPL_ENT"].Text(), cliente["BAIRRO_END"].Text()));
    cnpjCpf_->Define(cliente["CNPJ_CPF"]);

    // Choosing a customer puts the day, the instalments and the amount back to the defaults of
    // SerieDeCobrancas, so values typed before the choice are lost; the document number stays.
    const SerieDeCobrancas padrao;
    dia_->Define(padrao.diaDoVencimento);
    parcelas_->Define(padrao.parcelas);
    valor_->Define(padrao.valorDaParcela);
    dia_->Foca();
}

void TFrmDadosCobranca::Confirma()
{
    SerieDeCobrancas informada{.idCliente = idCliente_,
                               .documento = documento_->Valor().Text().trimmed(),
                               .valorDaParcela = valor_->Valor().Money(),
                               .parcelas = parcelas_->Valor().Int(),
                               .diaDoVencimento = dia_->Valor().Int()};
    // Checked before a document number is drawn, so a refused form uses up none.
    informada.Confere();
    if (informada.documento.isEmpty())
        informada.documento = ZerosEsquerda(dados_.ctx.db.ProximoID("NUMERODOC"), digitosDoDocumento);
    serie = informada;
    Close();
}

TFrmLeCodigo::TFrmLeCodigo(Prompts& prompts) : TFrmPadrao(prompts, "Leitura do código de barras")
{
    setWindowFlag(Qt::FramelessWindowHint);
    ui::Painel& quadro = Corpo().Grupo();
    // Enter accepts the reading, which suits readers that send it after the code.
    quadro.Campo("Passe a imagem pela leitora de código de barras", leitura_).Largura(56).AoEnter([this] { Aceita(); });
}

void TFrmLeCodigo::Aceita()
{
    const QString lido = leitura_->Valor().Text().trimmed();
    // Only the length is tested, after trimming: 29 characters are refused and 30 accepted.
    if (lido.size() < menorCodigo)
        throw Recusa("Código inválido!");
    codigo = lido;
    Close();
}

} // namespace velvora
