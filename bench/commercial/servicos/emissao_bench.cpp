// The memory that the service order's "Emitir NFS-e" costs on a provider's answer of 20 MB: the steps of the window's
// button over the order's code, on an embedded database, with the component at a loopback provider of the common
// model (the example Fiorilli file) that answers the generation: the RPS kept free and then kept on the order, the
// note generated, sent and its answer read, and, for a confirmed note, its file loaded back and its key stored on the
// order. Two answers: one whose note's description is 20 MB, which its reader refuses at that element (the layout
// allows 2,000 letters), leaving the order without a key; and a valid one, whose note comes with 20 MB of alerts
// (the layout's list of alerts has no bound), of which the order keeps the note. The figure counts every thread,
// the loopback server's that sends the answer too. The floor is libxml2's SAX parser alone, with no tree, given the
// same answer in pieces: a pass over the envelope that gathers the carried document, and a pass over that document
// that counts the notes, the letters of their descriptions and the alerts, checked equal to what ours read.
#include "base/arquivos.h"
#include "base/erro.h"
#include "base/texto.h"
#include "commercial/servicos/nfse_da_ordem.h"
#include "commercial/servicos/nota_de_servico.h"
#include "commercial/servicos/ordens_de_servico.h"
#include "dfe/nfse/componente.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"
#include "support/nfse/provedor.h"
#include "support/pico_do_heap.h"
#include "support/sax_em_pedacos.h"

#include <QDirIterator>

namespace velvora {
namespace {

constexpr qsizetype kTamanho = 20 * 1024 * 1024;
constexpr int kRps = 501;

/// What the provider's answer carries beyond its note.
enum class Carga { DescricaoLonga, Alertas };

/// An alert of the common model, its message and correction of 190 letters each, as the answer escapes it.
QByteArray Alerta()
{
    const QByteArray texto = QByteArray("Confira a aliquota do servico informada no RPS. ").repeated(4).left(190);
    return EscaparXml(QString::fromUtf8("<MensagemRetorno><Codigo>A001</Codigo><Mensagem>" + texto +
                                        "</Mensagem><Correcao>" + texto + "</Correcao></MensagemRetorno>"))
        .toUtf8();
}

QByteArray Descricao()
{
    return QByteArray("Troca de placa;.").repeated(kTamanho / 16);
}

/// The generation's answer to `pedido`, its note filled to some 20 MB as `carga` says.
QByteArray Resposta(const QByteArray& pedido, Carga carga)
{
    QByteArray resposta = test::NFSeDaGeracao(pedido);
    if (carga == Carga::DescricaoLonga) {
        const QByteArray abre = "&lt;Discriminacao&gt;";
        const qsizetype lugar = resposta.indexOf(abre) + abre.size();
        return resposta.replace(lugar, resposta.indexOf("&lt;/Discriminacao&gt;", lugar) - lugar, Descricao());
    }
    const QByteArray alerta = Alerta();
    QByteArray alertas = "&lt;ListaMensagemAlertaRetorno&gt;";
    alertas.reserve(kTamanho + 4096);
    while (alertas.size() < kTamanho)
        alertas.append(alerta);
    alertas.append("&lt;/ListaMensagemAlertaRetorno&gt;");
    const QByteArray fecha = "&lt;/CompNfse&gt;";
    return resposta.insert(resposta.indexOf(fecha) + fecha.size(), alertas);
}

/// What either side read: the notes, the letters of their descriptions and the alerts; ours reads no alert, and is
/// checked on the rest.
struct Lido {
    qsizetype notas = 0, letras = 0, alertas = 0;
    bool operator==(const Lido&) const = default;
};

/// An installation whose company issues at the loopback provider, and its order of RPS 501 for A & B Ltda.
class Oficina {
public:
    Oficina()
    {
        instalacao.CriarEmpresa();
        instalacao.db.Update("empresa", {{"ID", instalacao.ctx.IdEmpresaAtual}}, {{"INSC_MUNIC", "12345"}});
        instalacao.Configurar({{"ALIQ_ISS", 2}});
        const int cliente = instalacao.db.Insert("contato", test::ContatoTomador());
        ordem = instalacao.db.Insert("ord_servico", {{"N_CONTROLE", QString::number(kRps)},
                                                     {"ID_CONTATO", cliente},
                                                     {"IDEMPRESA", instalacao.ctx.IdEmpresaAtual},
                                                     {"VALOR_COBRADO", 150},
                                                     {"VALOR_PAGO", 150},
                                                     {"CONSTATADO", "Placa: ABC R$ 10"}});
        provedor.Preparar(componente);
        provedor.Usar(componente.Configuracoes, "Fiorilli", test::ProvedorDeExemplo("Fiorilli"));
        // Each answer is made once, for the request that every round sends alike, so that no round counts its making.
        sefaz.ResponderSempreCom([this](const test::PedidoHttp& pedido) {
            if (pedido.Corpo != pedido_ || carga != cargaFeita_) {
                resposta_ = Resposta(pedido.Corpo, carga);
                pedido_ = pedido.Corpo;
                cargaFeita_ = carga;
            }
            return test::RespostaRoteirizada{resposta_};
        });
    }

    /// The order as before its first issue: no RPS, no key, no file of the component's.
    void Recomeca()
    {
        instalacao.db.Update("ord_servico", {{"ID", ordem}},
                             {{"CHAVE_NFSE", Value()},
                              {"RPS_NFSE", Value()},
                              {"RPS_PEDIDO_NFSE", Value()},
                              {"ENVIO_RPS_NFSE", Value()}});
        for (QDirIterator it(instalacao.pasta.Caminho(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            QFile::remove(it.next());
        componente.NotasFiscais.Clear();
    }

    /// "Emitir NFS-e" on the stored order, as its window runs it for RPS 501 of item 14.01 and tax code 0107: what
    /// stops it, or nothing once the order keeps its note; `lido` is what the note list read.
    std::optional<QString> Emite(Lido& lido)
    {
        Connection& db = instalacao.db;
        const Contexto& ctx = instalacao.ctx;
        OrdensDeServico ordens(instalacao.ctx);
        ordens.Dados_OS(ordem);
        const Row cliente =
            db.SelectRow("select * from contato where id = :id", {{"id", ordens.CdsOS["ID_CONTATO"].Int()}});
        const DonoDaNota dono = DonoDaOrdem(ordens.CdsOS.Current(), cliente);
        const nfse::TEmitenteConfNFSe& emitente = componente.Configuracoes.Geral.Emitente;
        const QDateTime agora = ctx.relogio.Agora();
        nfse::TNotasFiscais& notas = componente.NotasFiscais;
        lido = {};
        try {
            ExigeProvedorDeNFSe(componente);
            ExigeConteudoDaNota(ordens.CdsOS.Current(), cliente, ctx.config, componente.Configuracoes.Geral);
            ExigeRpsLivre(componente, db, RpsDaOS(NumeroDoRpsDaOS(ordens.CdsOS.Current()), ctx.config, emitente), agora,
                          dono);
            notas.Clear();
            notas.NumeroLote = NumeroDoLoteDaOS(agora);
            notas.Transacao = true;
            notas.Add().NFSe = GeraNFSe(ordens.CdsOS.Current(), cliente, ctx.config, emitente,
                                        {.ItemListaServico = "14.01", .CodigoTributacaoMunicipio = "0107"}, agora);
            GuardaRpsEnviado(db, ordem, {notas[0].NFSe.IdentificacaoRps.Numero, kRps, agora});
            componente.Gerar(kRps, 1, false);
            const QString arquivo = notas[0].NomeArq;
            if (!notas[0].Confirmada || arquivo.isEmpty())
                return "the provider's answer confirmed no note";
            notas.Clear();
            if (!notas.LoadFromFile(arquivo))
                return "the note's file was not read back";
            const nfse::TNFSe& nota = notas[0].NFSe;
            ExigeChaveDaOrdem(db, nota.IdentificacaoRps.Numero, nota, dono);
            GuardaChaveDaNota(ordens.CdsOS, nota);
            lido = {1, nota.Servico.Discriminacao.size(), 0};
        } catch (const Erro& erro) {
            return erro.Mensagem();
        }
        return std::nullopt;
    }

    Carga carga = Carga::DescricaoLonga;
    test::InstalacaoDeTeste instalacao;
    test::ServidorHttp sefaz{test::ServidorHttp::Seguranca::Tls};
    test::ProvedorDeTeste provedor{instalacao.pasta, sefaz};
    nfse::TVEVaNFSe componente{{instalacao.pasta.Caminho(), instalacao.relogio}};
    int ordem = 0;

private:
    QByteArray pedido_, resposta_;
    std::optional<Carga> cargaFeita_;
};

Oficina& aOficina()
{
    static Oficina oficina;
    return oficina;
}

Lido LidoPorLibxml(const QByteArray& resposta);

/// What libxml2 reads of each answer, which either side is checked against before its figure counts.
Lido& DoPiso(Carga carga)
{
    static Lido longa, alertas;
    return carga == Carga::DescricaoLonga ? longa : alertas;
}

/// The answer of this round, made before the first round of either side counts.
const QByteArray& RespostaDe(Carga carga)
{
    Oficina& oficina = aOficina();
    static std::map<Carga, QByteArray> feitas;
    if (!feitas.contains(carga)) {
        oficina.carga = carga;
        oficina.Recomeca();
        Lido lido;
        oficina.Emite(lido);
        QByteArray corpo;
        for (const test::PedidoHttp& pedido : oficina.sefaz.Pedidos())
            if (pedido.Corpo.contains("GerarNfseEnvio"))
                corpo = pedido.Corpo;
        feitas[carga] = Resposta(corpo, carga);
        DoPiso(carga) = LidoPorLibxml(feitas[carga]);
    }
    return feitas[carga];
}

void Nossa(benchmark::State& state, Carga carga)
{
    Oficina& oficina = aOficina();
    RespostaDe(carga);
    oficina.carga = carga;
    double pico = 0;
    Lido lido;
    std::optional<QString> recusa;
    for (auto _ : state) {
        state.PauseTiming();
        oficina.Recomeca();
        state.ResumeTiming();
        pico = std::max(pico, bench::PicoContadoDoHeap([&] { recusa = oficina.Emite(lido); }));
    }
    const QString chave =
        oficina.instalacao.db.Scalar("select chave_nfse from ord_servico where id = :id", {{"id", oficina.ordem}})
            .Text();
    if (carga == Carga::DescricaoLonga) {
        // The description longer than its layout's 2,000 letters refuses the note at its element, and the order
        // keeps no key.
        if (!recusa || !recusa->contains("<Discriminacao>") || !chave.isEmpty() ||
            DoPiso(carga).letras != Descricao().size())
            state.SkipWithError(
                ("the note whose description is too long was not refused at it: " + recusa.value_or(chave))
                    .toStdString()
                    .c_str());
    } else if (recusa || chave != "nfse123" || lido.notas != DoPiso(carga).notas ||
               lido.letras != DoPiso(carga).letras || DoPiso(carga).alertas == 0) {
        state.SkipWithError(
            ("the order did not keep the note that the floor read: " + recusa.value_or(chave)).toStdString().c_str());
    }
    state.counters["figure"] = pico;
}

/// libxml2's SAX pass over the carried document, counting.
struct Passo {
    Lido lido;
    bool contando = false; ///< inside a description
};

Passo& De(void* contexto)
{
    return *static_cast<Passo*>(contexto);
}

/// What libxml2 reads of `resposta`, as the floor reads it.
Lido LidoPorLibxml(const QByteArray& resposta)
{
    Passo passo;
    const QByteArray carregado = bench::TextoDoRetorno(resposta);
    xmlSAXHandler documento = bench::TratadorSax(
        [](void* c, const xmlChar* nome, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
           const xmlChar**) {
            De(c).lido.notas += xmlStrEqual(nome, BAD_CAST "CompNfse");
            De(c).lido.alertas += xmlStrEqual(nome, BAD_CAST "MensagemRetorno");
            De(c).contando = xmlStrEqual(nome, BAD_CAST "Discriminacao");
        },
        [](void* c, const xmlChar*, const xmlChar*, const xmlChar*) { De(c).contando = false; },
        [](void* c, const xmlChar* texto, int tamanho) {
            if (De(c).contando)
                De(c).lido.letras += QString::fromUtf8(reinterpret_cast<const char*>(texto), tamanho).size();
        });
    bench::PassarEmPedacos(documento, &passo, carregado);
    return passo.lido;
}

void Piso(benchmark::State& state, Carga carga)
{
    const QByteArray& resposta = RespostaDe(carga);
    double pico = 0;
    Lido lido;
    for (auto _ : state)
        pico = std::max(pico, bench::PicoContadoDoHeap([&] { lido = LidoPorLibxml(resposta); }));
    if (!(lido == DoPiso(carga)))
        state.SkipWithError("the floor did not read the note sent");
    state.counters["figure"] = pico;
}

const bench::Goal descricaoLonga{"os.nfse.issue.memory", 2,
                                 [](benchmark::State& s) { Nossa(s, Carga::DescricaoLonga); },
                                 [](benchmark::State& s) { Piso(s, Carga::DescricaoLonga); }};
const bench::Goal alertas{"os.nfse.issue.memory.alerts", 2, [](benchmark::State& s) { Nossa(s, Carga::Alertas); },
                          [](benchmark::State& s) { Piso(s, Carga::Alertas); }};

} // namespace
} // namespace velvora
