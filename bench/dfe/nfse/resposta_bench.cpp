// The memory that a provider's SOAP answer of 20 MB costs to read, as the services read it: the answer, which carries
// the provider's document as escaped text, read once through the gate of answers and then the carried document once,
// and every note of it through its family's reader. Two answers: one note whose description is 20 MB, which its
// reader refuses at that element (the layout allows 2,000 letters), and 13,400 notes. The floor is libxml2's SAX parser
// alone, with no tree: a pass over the envelope that gathers the carried document, and a pass over that document that
// counts the notes and the letters of their descriptions, checked equal to what ours read; each pass is given its text
// in pieces, and holds only what the job cannot do without, the carried document. The figure is the heap held at most,
// beyond what was in use before, counted at every block given and taken back: a sampler missed, in one run and caught
// in the next, the moment that the floor's growing document is copied to a larger block, and the floor's figure moved
// between 33 and 49 MB.
#include "base/texto.h"
#include "dfe/nfse/respostas.h"
#include "dfe/nfse/retornos.h"
#include "support/goal.h"
#include "support/pico_do_heap.h"
#include "support/sax_em_pedacos.h"

namespace velvora::nfse {
namespace {

constexpr qsizetype kTamanho = 20 * 1024 * 1024;
constexpr int kNotas = 13'400;

/// A note of the common model whose description is `descricao`.
QByteArray Nota(int numero, const QByteArray& descricao)
{
    const QByteArray n = QByteArray::number(numero);
    return "<CompNfse><Nfse versao=\"2.01\"><InfNfse Id=\"N" + n + "\"><Numero>" + n +
           "</Numero><CodigoVerificacao>AB12</CodigoVerificacao><DataEmissao>2026-03-09T14:30:05</DataEmissao>"
           "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>" +
           n +
           "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps><Servico><Valores>"
           "<ValorServicos>100.00</ValorServicos></Valores><ItemListaServico>14.01</ItemListaServico>"
           "<Discriminacao>" +
           descricao +
           "</Discriminacao></Servico><Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
           "<InscricaoMunicipal>12345678</InscricaoMunicipal></Prestador></InfDeclaracaoPrestacaoServico>"
           "</DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
}

/// The answer as a provider's service sends it, of `notas` notes whose descriptions fill it to some 20 MB, the
/// document escaped in its result.
QByteArray Envelope(int notas)
{
    const qsizetype porNota = kTamanho / notas - Nota(0, {}).size();
    QByteArray descricao;
    for (qsizetype i = 0; i < porNota / 16; ++i)
        descricao.append("Troca de placa;.");
    QByteArray documento = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                           R"(<ConsultarLoteRpsResposta xmlns="http://www.abrasf.org.br/nfse.xsd"><ListaNfse>)";
    documento.reserve(kTamanho + 4096);
    for (int i = 1; i <= notas; ++i)
        documento.append(Nota(i, descricao));
    documento.append("</ListaNfse></ConsultarLoteRpsResposta>");
    QByteArray envelope = R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)"
                          R"(<ConsultarLoteRpsResponse xmlns="http://nfse.example.invalid/ws"><return>)";
    envelope.append(EscaparXml(QString::fromUtf8(documento)).toUtf8());
    return envelope.append("</return></ConsultarLoteRpsResponse></soap:Body></soap:Envelope>");
}

const QByteArray& UmaNota()
{
    static const QByteArray envelope = Envelope(1);
    return envelope;
}

const QByteArray& MuitasNotas()
{
    static const QByteArray envelope = Envelope(kNotas);
    return envelope;
}

/// What either side read: the notes, and the letters of their descriptions.
struct Lido {
    qsizetype notas = 0, letras = 0;
    bool operator==(const Lido&) const = default;
};

/// What the floor read, which a side checks against its own before its figure counts.
Lido& DoPiso(const QByteArray& envelope)
{
    static Lido uma, muitas;
    return &envelope == &UmaNota() ? uma : muitas;
}

void Conferir(benchmark::State& state, const Lido& lido, const Lido& esperado, int notas)
{
    if (lido.notas != notas || lido.letras == 0 || (esperado.notas > 0 && !(lido == esperado)))
        state.SkipWithError("the notes read are not the ones sent");
}

void Nossa(benchmark::State& state, const QByteArray& envelope, int notas)
{
    double pico = 0;
    Lido lido;
    QString recusa;
    for (auto _ : state) {
        pico = std::max(pico, bench::PicoContadoDoHeap([&] {
                            const dfe::RespostaDoServico resposta =
                                RespostaDoServicoNFSe(envelope, proABRASFv2, {}, {});
                            TRetornoNFSe retorno;
                            retorno.Provedor = proABRASFv2;
                            retorno.Leitor.DefinirDocumento(resposta.documento);
                            retorno.LerXml();
                            recusa = retorno.Recusa;
                            lido = {};
                            for (const TLerListaNFSeItem& item : retorno.ListaNFSe.CompNFSe) {
                                ++lido.notas;
                                lido.letras += item.NFSe.Servico.Discriminacao.size();
                            }
                        }));
    }
    // A description longer than the layout's 2,000 letters refuses the note at its element, and nothing is kept.
    if (notas == 1 && (lido.notas != 0 || !recusa.contains("<Discriminacao>")))
        state.SkipWithError("the note whose description is too long was not refused at it");
    else if (notas > 1)
        Conferir(state, lido, DoPiso(envelope), notas);
    state.counters["figure"] = pico;
}

/// libxml2's SAX pass over the carried document, counting.
struct Passo {
    Lido lido;
    int contando = 0; ///< the depth of the description being counted, 0 outside one
};

Passo& De(void* contexto)
{
    return *static_cast<Passo*>(contexto);
}

void Piso(benchmark::State& state, const QByteArray& envelope, int notas)
{
    double pico = 0;
    Lido lido;
    for (auto _ : state) {
        pico = std::max(pico, bench::PicoContadoDoHeap([&] {
                            Passo passo;
                            const QByteArray carregado = bench::TextoDoRetorno(envelope);
                            xmlSAXHandler documento = bench::TratadorSax(
                                [](void* c, const xmlChar* nome, const xmlChar*, const xmlChar*, int, const xmlChar**,
                                   int, int, const xmlChar**) {
                                    De(c).lido.notas += xmlStrEqual(nome, BAD_CAST "CompNfse");
                                    De(c).contando = xmlStrEqual(nome, BAD_CAST "Discriminacao");
                                },
                                [](void* c, const xmlChar*, const xmlChar*, const xmlChar*) { De(c).contando = 0; },
                                [](void* c, const xmlChar* texto, int tamanho) {
                                    if (De(c).contando)
                                        De(c).lido.letras +=
                                            QString::fromUtf8(reinterpret_cast<const char*>(texto), tamanho).size();
                                });
                            bench::PassarEmPedacos(documento, &passo, carregado);
                            lido = passo.lido;
                        }));
    }
    DoPiso(envelope) = lido;
    Conferir(state, lido, lido, notas);
    state.counters["figure"] = pico;
}

const bench::Goal umaNota{"nfse.answer.memory", 3, [](benchmark::State& s) { Nossa(s, UmaNota(), 1); },
                          [](benchmark::State& s) { Piso(s, UmaNota(), 1); }};
const bench::Goal muitasNotas{"nfse.answer.memory.notes", 6,
                              [](benchmark::State& s) { Nossa(s, MuitasNotas(), kNotas); },
                              [](benchmark::State& s) { Piso(s, MuitasNotas(), kNotas); }};

} // namespace
} // namespace velvora::nfse
