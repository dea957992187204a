#include "commercial/servicos/forms/frm_cad_os.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/documentos/forms/frm_lancamento.h"
#include "commercial/servicos/forms/frm_cad_horas_ord_serv.h"
#include "commercial/servicos/forms/frm_cons_ord_serv.h"
#include "commercial/servicos/nfse_da_ordem.h"
#include "commercial/servicos/nota_de_servico.h"
#include "dfe/nfse/componente.h"
#include "shell/contexto.h"

#include <limits>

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

TFrmCadOS::TFrmCadOS(TDmViduDad& dados, report::Output& saida, EmissorDeNFSe nfse)
    : TFrmCadPadrao(dados.ctx.prompts, "Lançamento de Ordem de Serviço", dados.ordensDeServico->CdsOS), dados_(dados),
      saida_(saida), ordens_(*dados.ordensDeServico), nfse_(std::move(nfse))
{
    DescreveDadosPrincipais(Corpo().Grupo("Dados Principais").HabilitadoSe([this] { return !ordens_.Fechada(); }));
    DescreveServico(Corpo().Aba("Informações do Serviço"));
    DescreveEndereco(Corpo().Aba("Endereço do Cliente"));
    DescreveNFSe();

    ActPesquisar.AoExecutar([this] {
        RecusaSeEditando();
        AbreFormModal<TFrmConsOrdServ>(dados_);
    });
    ActRelatorio.AoExecutar([this] { AbreFormModal<TFrmRelOrdServ>(dados_.ctx, saida_); });
    Acao& horas = NovaAcao("F8 - Lançar Horas Trabalhadas", icone::Calendario, [this] { LancaHoras(); });
    Rodape().Botao(horas.Tecla(Qt::Key_F8)).Espaco().Botao("&Fechar OS", icone::Cadeado, [this] { FechaOS(); });
    Rodape().Botao("&Liberar OS", icone::Desfazer, [this] { LiberaOS(); });
    Rodape().Botao("Emitir NFS-e", icone::Enviar, [this] { EmiteNFSe(); }).HabilitadoSe([this] {
        return !DataWork.IsEmpty();
    });
    BotoesHorizontais();
    FocoAoIncluir("N_CONTROLE");
    Tamanho(1000, 0);
}

void TFrmCadOS::DescreveDadosPrincipais(Painel& grupo)
{
    grupo.Campo("ID", "ID").SomenteLeitura().Campo("Numero de Controle", "N_CONTROLE").AoSair([this] {
        ConfereNumeroDeControle(DataWork["N_CONTROLE"].Text());
    });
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
    grupo.Lista("Forma de Pagto", "FORMAPAGTO", dados_.cadastros->CdsFormaPag, "ID", {"DESCRICAO"})
        .AoMudar([this] { ordens_.SegueFormaDePagamento("FORMAPAGTO", "DOCUMENTO"); })
        .Estica();

    grupo.Linha().Radio(" Documento ", "DOCUMENTO", OpcoesDeTipoDeDocumento(), 4);
    grupo.Radio(" Status da OS ", "STATUS", OpcoesDeStatusOS(), 3);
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

// What the last issue sent and what came back: the log, the note's file, and the same file as a document.
void TFrmCadOS::DescreveNFSe()
{
    Corpo().Aba("Dados").Memo("Dados", dadosDaNFSe_, 8).SomenteLeitura();
    Corpo().Aba("Resposta").Memo("Resposta", respostaDaNFSe_, 8).SomenteLeitura();
    Corpo().Aba("XML Resposta").Xml("XML Resposta", xmlDaNFSe_, 8);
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

// The note goes out, comes back as the provider's file, and the order keeps its identification. An error of the
// component stops here with its message, the order as it was. The RPS is kept on the order before it goes out, so
// that an issue that never reached the order's save is finished by the next one, which keeps the note already
// issued instead of issuing another. An order that keeps a note issues another only once the provider says that
// the first was cancelled.
void TFrmCadOS::EmiteNFSe()
{
    if (DataWork.State() == DataSetState::Insert)
        throw Recusa("É necessário confirmar a OS antes de emitir a NFS-e.");
    nfse_.configura();
    DizOndeSeEscolheOCertificado(nfse_.componente);
    ExigeProvedorDeNFSe(nfse_.componente);
    // The RPS says what the stored order says: an edit of that is saved first, which its save refuses while the
    // order has an RPS out or keeps a note. Any other edit is saved with the note's key.
    if (DataWork.IsEditing() && !OQueMudaNaNota(DataWork).isEmpty())
        GravaDados(DataWork);

    Connection& db = dados_.ctx.db;
    const int ordem = DataWork["ID"].Int();
    const NFSeDaOrdem atual = LeNFSeDaOrdem(db, ordem);
    std::optional<RpsEnviado> reenvio;
    switch (atual.Estado) {
    case EstadoDaNFSe::RpsEnviado:
        switch (ConcluiRpsEnviado(atual.Rps)) {
        case DesfechoDoRps::Encerrado: return;
        case DesfechoDoRps::Reenvia: reenvio = atual.Rps; break;
        case DesfechoDoRps::Liberado: break;
        }
        break;
    case EstadoDaNFSe::NotaGuardada:
        if (!ConfereNotaGuardada(atual))
            return;
        break;
    case EstadoDaNFSe::NotaCancelada:
        if (!PerguntaOutraNota(atual.Rps.Numero, {}))
            return;
        break;
    case EstadoDaNFSe::SemNota: break;
    }

    // What the provider could only record as a service of no value or without its description goes out neither
    // anew nor again.
    ExigeConteudoDaNota(DataWork.Current(), Cliente(), dados_.ctx.config, nfse_.componente.Configuracoes.Geral);
    const std::optional<int> digitado = reenvio ? std::optional(reenvio->Pedido) : PedeNumeroDoRps();
    if (!digitado)
        return;
    if (!reenvio)
        ExigeRpsLivre(nfse_.componente, db, Rps(NumeroDoRpsDaOS(DataWork.Current())), dados_.ctx.relogio.Agora(),
                      Dono());

    nfse::TNotasFiscais& notas = nfse_.componente.NotasFiscais;
    notas.Clear();
    AcrescentaNota();
    if (!notas.empty()) {
        // The provider knows the note by the RPS it carries: a second try of an order goes out under the same one.
        nfse::TIdentificacaoRps& identificacao = notas[0].NFSe.IdentificacaoRps;
        if (reenvio)
            identificacao.Numero = reenvio->Numero;
        GuardaRpsEnviado(db, ordem, {identificacao.Numero, *digitado, dados_.ctx.relogio.Agora()});
    }
    // Printed below, once, as the file holds it and after the order has kept it.
    try {
        nfse_.componente.Gerar(*digitado, 1, false);
    } catch (const Erro& erro) {
        if (!notas.empty())
            ExigeArquivoDaNota(notas[0], erro.Mensagem().trimmed());
        throw;
    }

    // An answer that issued no NFS-e for this RPS leaves nothing to keep.
    if (!notas[0].Confirmada)
        throw Erro(QString("O provedor não devolveu a NFS-e do RPS %1.").arg(*digitado));
    ExigeArquivoDaNota(notas[0]);
    // The list that holds them is cleared to read the note's file.
    const QString arquivo = notas[0].NomeArq;
    const QString diferenca = notas[0].DiferencaDoRps;
    GuardaNota(arquivo);
    if (!diferenca.isEmpty())
        prompts_.Avisar(diferenca);
}

// What became of the RPS that went out. Its note, when the provider issued one, is the order's, whatever was edited
// since: the order keeps it, and the user is told, with what the note says when the order now says otherwise. A
// note that another order keeps, or an RPS that another order keeps too and of which the provider has no note, is
// the other's: the order lets go of the number and goes on under its control number, when that is another.
TFrmCadOS::DesfechoDoRps TFrmCadOS::ConcluiRpsEnviado(const RpsEnviado& enviado)
{
    Connection& db = dados_.ctx.db;
    const DonoDaNota dono = Dono();
    const nfse::TNFSe rps = Rps(enviado.Numero);
    const std::optional<NotaDoRps> achada = ProcuraNotaDoRps(nfse_.componente, db, rps, enviado.Envio, dono);
    if (!achada) {
        const std::optional<QString> deOutra = RpsDeOutraOrdem(db, dono.IdOrdem, enviado.Numero);
        if (!deOutra)
            return DesfechoDoRps::Reenvia;
        LiberaRps(db, dono.IdOrdem);
        return SegueSemORps(enviado.Numero, *deOutra);
    }
    if (!achada->DaOrdem)
        return SegueSemORps(enviado.Numero, LiberaRpsDeOutraNota(db, enviado.Numero, achada->NFSe, dono));
    if (Cancelada(achada->NFSe)) {
        MarcaNotaCancelada(db, dono.IdOrdem);
        return PerguntaOutraNota(enviado.Numero, achada->NFSe.Numero) ? DesfechoDoRps::Liberado
                                                                      : DesfechoDoRps::Encerrado;
    }
    const QString guardada = DataWork["CHAVE_NFSE"].Text();
    GuardaNota(achada->Arquivo);
    const QString diferenca = DiferencaDaNota(achada->NFSe, DataWork.Current(), Cliente());
    prompts_.Informar(
        (DataWork["CHAVE_NFSE"].Text() == guardada
             ? QString("O RPS %1 desta OS é o da NFS-e %2, que ela já guarda: nenhuma outra foi emitida.")
                   .arg(enviado.Numero, guardada)
             : QString("A NFS-e do RPS %1 desta OS já tinha sido emitida, mas a OS não a guardara. Ela foi guardada "
                       "agora, e nenhuma outra foi emitida.")
                   .arg(enviado.Numero)) +
        (diferenca.isEmpty() ? diferenca : ' ' + diferenca));
    return DesfechoDoRps::Encerrado;
}

// The order let go of RPS `numero`, which is another's: its issue goes on when its control number is another.
TFrmCadOS::DesfechoDoRps TFrmCadOS::SegueSemORps(const QString& numero, const QString& motivo)
{
    if (NumeroDoRpsDaOS(DataWork.Current()) == numero)
        throw Recusa(motivo);
    prompts_.Avisar(motivo);
    return DesfechoDoRps::Liberado;
}

// The provider says whether the note that the order keeps still stands. One that stands is the order's only note;
// one cancelled frees the order for another, which is asked for. Without the note's RPS, which orders of earlier
// releases did not keep, the user is asked.
bool TFrmCadOS::ConfereNotaGuardada(const NFSeDaOrdem& nfse)
{
    if (nfse.Rps.Numero.isEmpty())
        return prompts_.PerguntaConfirmacao(
            QString("Esta OS já tem a NFS-e %1, e não guarda o RPS dela, pelo qual se consultaria no provedor se foi "
                    "cancelada. Emitir outra NFS-e para ela?")
                .arg(nfse.Chave));
    const std::optional<NotaDoRps> achada = ConsultaNotaGuardada(nfse_.componente, Rps(nfse.Rps.Numero));
    if (!achada)
        throw Recusa(QString("O provedor não tem NFS-e do RPS %1, cuja NFS-e %2 esta OS guarda: confira-a no "
                             "provedor. Enquanto ela não constar nele como cancelada, nenhuma outra NFS-e é emitida "
                             "para a OS.")
                         .arg(nfse.Rps.Numero, nfse.Chave));
    if (Cancelada(achada->NFSe)) {
        MarcaNotaCancelada(dados_.ctx.db, DataWork["ID"].Int());
        return PerguntaOutraNota(nfse.Rps.Numero, achada->NFSe.Numero);
    }
    MostraNota(achada->Arquivo);
    const QString diferenca = DiferencaDaNota(achada->NFSe, DataWork.Current(), Cliente());
    prompts_.Informar(QString("Esta OS guarda a NFS-e %1, do RPS %2, que o provedor confirma: nenhuma outra foi "
                              "emitida. Para emitir outra, cancele esta no provedor primeiro.")
                          .arg(achada->NFSe.Numero, nfse.Rps.Numero) +
                      (diferenca.isEmpty() ? diferenca : ' ' + diferenca));
    return false;
}

// After the order's note of RPS `rps` was cancelled: whether to issue another, which needs another control number.
bool TFrmCadOS::PerguntaOutraNota(const QString& rps, const QString& numeroDaNota)
{
    const QString nota = numeroDaNota.isEmpty() ? QString("A NFS-e do RPS %1 desta OS").arg(rps)
                                                : QString("A NFS-e %1, do RPS %2, desta OS").arg(numeroDaNota, rps);
    const QString proximo = NumeroDoRpsDaOS(DataWork.Current());
    if (proximo == rps)
        throw Recusa(nota +
                     QString(" foi cancelada no provedor, e a OS não a guarda mais. A próxima NFS-e da OS precisa "
                             "de outro Numero de Controle, pois o RPS %1 é o da NFS-e cancelada: altere-o e "
                             "emita a NFS-e de novo.")
                         .arg(rps));
    return prompts_.PerguntaConfirmacao(nota + QString(" foi cancelada no provedor, e a OS não a guarda mais. Emitir "
                                                       "outra NFS-e para ela, com o RPS %1?")
                                                   .arg(proximo));
}

// The number that the user gives the RPS, asked again, once told what was wrong, until it is one or the user gives
// up.
std::optional<int> TFrmCadOS::PedeNumeroDoRps()
{
    for (;;) {
        const std::optional<QString> rps = prompts_.PedirTexto("Gerar e Enviar NFSe", "Numero do RPS");
        if (!rps)
            return std::nullopt;
        // The component takes the number as an int: a larger one would go out as another RPS.
        const std::optional<qint64> numero = LerInteiro(rps->trimmed());
        if (numero && *numero >= std::numeric_limits<int>::min() && *numero <= std::numeric_limits<int>::max())
            return int(*numero);
        prompts_.Avisar(rps->trimmed().isEmpty()
                            ? QString("Informe o Numero do RPS, um número inteiro.")
                            : QString("O Numero do RPS precisa ser um número inteiro: \"%1\" não é.").arg(*rps));
    }
}

// The note's file, loaded back, gives the order its key; then it is printed and shown.
void TFrmCadOS::GuardaNota(const QString& arquivo)
{
    nfse::TNotasFiscais& notas = nfse_.componente.NotasFiscais;
    notas.Clear();
    if (!notas.LoadFromFile(arquivo))
        throw Erro("Não foi possível ler a NFS-e emitida em " + arquivo);
    const nfse::TNFSe& nota = notas[0].NFSe;
    ExigeChaveDaOrdem(dados_.ctx.db, nota.IdentificacaoRps.Numero, nota, Dono());
    GuardaChaveDaNota(DataWork, nota);
    notas.Imprimir();
    MostraNota(arquivo);
}

nfse::TNFSe TFrmCadOS::Rps(const QString& numero) const
{
    return RpsDaOS(numero, dados_.ctx.config, nfse_.componente.Configuracoes.Geral.Emitente);
}

Row TFrmCadOS::Cliente()
{
    return dados_.ctx.db.SelectRow("select * from contato where id = :id", {{"id", DataWork["ID_CONTATO"].Int()}});
}

// Whom the order's note is for, as the order now stands.
DonoDaNota TFrmCadOS::Dono()
{
    return DonoDaOrdem(DataWork.Current(), Cliente());
}

// Without a municipal tax code no note goes into the list, so that the component refuses the empty list.
void TFrmCadOS::AcrescentaNota()
{
    ServicoDaNota servico;
    if (const auto item = prompts_.PedirTexto("Itens da Lista de Serviço", "Codigo", servico.ItemListaServico))
        servico.ItemListaServico = *item;
    servico.CodigoTributacaoMunicipio = prompts_.PedirTexto("Código Tributação Municipio", "Código").value_or("");

    const Contexto& ctx = dados_.ctx;
    const QDateTime agora = ctx.relogio.Agora();
    nfse::TNFSe nota;
    try {
        nota = GeraNFSe(DataWork.Current(), Cliente(), ctx.config, nfse_.componente.Configuracoes.Geral.Emitente,
                        servico, agora);
    } catch (const Recusa& recusa) {
        prompts_.Avisar(recusa.Mensagem());
        return;
    }
    nfse::TNotasFiscais& notas = nfse_.componente.NotasFiscais;
    notas.NumeroLote = NumeroDoLoteDaOS(agora);
    notas.Transacao = true;
    notas.Add().NFSe = std::move(nota);
}

// The document view shows "temp.xml", the last note's copy in the program's folder, which the user may open.
void TFrmCadOS::MostraNota(const QString& arquivo)
{
    const QByteArray conteudo = LerArquivo(arquivo);
    const QString texto = QString::fromUtf8(conteudo);
    const QString log = dadosDaNFSe_->Valor().Text();
    dadosDaNFSe_->Define((log.isEmpty() ? log : log + '\n') + "Arquivo Carregado de: " + arquivo);
    respostaDaNFSe_->Define(texto);
    GravarArquivo(dados_.ctx.instalacao.Caminho("temp.xml"), conteudo);
    xmlDaNFSe_->Define(texto);
}

} // namespace velvora
