#include "sped/bloco.h"

#include "base/pagina_de_codigo.h"
#include "sped/arquivo_sped.h"

#include <algorithm>
#include <ranges>

namespace velvora::sped {

namespace {

/// The list of a register, below the top, that the node describes.
template <class No>
Lista& ListaEm(const Registro& registro, const No& no)
{
    return *reinterpret_cast<Lista*>(reinterpret_cast<std::byte*>(const_cast<Registro*>(&registro)) + no.deslocamento);
}

} // namespace

/// One walk over the tree, turning the registers not yet written into lines.
/// Each line is formed at the end of the writer's lines, which takes it where it stands.
class TVEVaSPED::Passada : Linha::Destino {
public:
    Passada(const TVEVaSPED& bloco, Geracao& geracao, TVEVaEscritorTXT& escritor)
        : bloco_(bloco), geracao_(geracao), escritor_(escritor), linha_(geracao)
    {
        linha_.FormarEm(this);
    }
    Passada(const Passada&) = delete;
    Passada& operator=(const Passada&) = delete;

    void EscreverLista(Lista& lista, NoDoLeiaute& no, bool liberar)
    {
        // Most lists are empty, and an empty list has nothing pending and nothing to free: with no hook to run
        // for it, it is passed over.
        const bool vazia = lista.Count() == 0;
        if (vazia && !no.conferirVazia && !no.eventos.OnBeforeWrite && !no.eventos.OnAfterWrite)
            return;
        const TipoDeRegistro& tipo = *no.tipo;
        const bool fica = no.ocorrencia == Lista::Ocorrencia::Unica || tipo.permanente;
        if (tipo.Vigente(geracao_)) {
            if (!vazia || no.conferirVazia)
                bloco_.ConferirLista(lista, tipo, geracao_);
            AcrescentarAvulsa(no.eventos.OnBeforeWrite);
            if (!vazia)
                EscreverPendentes(lista, no, liberar && fica);
            AcrescentarAvulsa(no.eventos.OnAfterWrite);
        }
        if (liberar && !fica && !vazia)
            lista.Clear(tipo, no.ocorrencia);
    }

    void EscreverEncerramento(NoDoLeiaute& no, int linhasDoBloco)
    {
        AcrescentarAvulsa(no.eventos.OnBeforeWrite);
        IniciarLinha(no) << linhasDoBloco;
        ConcluirLinha(no);
        AcrescentarAvulsa(no.eventos.OnAfterWrite);
    }

private:
    void EscreverPendentes(Lista& lista, NoDoLeiaute& no, bool liberar)
    {
        // The last register of the previous pass may have gained children since.
        const TipoDeRegistro& tipo = *no.tipo;
        if (const int escritos = lista.Escritos(); escritos > 0 && Admitido(lista.Item(escritos - 1, tipo), no))
            EscreverFilhos(lista.Item(escritos - 1, tipo), no, liberar);

        if (SemChamadasPorRegistro(no)) {
            EscreverCadaUm(lista, no, liberar);
            return;
        }
        for (const int quantidade = lista.Count(); lista.Escritos() < quantidade; lista.Escreveu()) {
            Registro& registro = lista.Item(lista.Escritos(), tipo);
            if (!Admitido(registro, no))
                continue;
            if (tipo.confere)
                registro.Conferir(geracao_);
            registro.Escrever(IniciarLinha(no));
            ConcluirLinha(no);
            EscreverFilhos(registro, no, liberar);
        }
    }

    /// Whether each register is only written: no hook for its type, and no Conferir, Presente or TemDados of its own.
    static bool SemChamadasPorRegistro(const NoDoLeiaute& no)
    {
        const TipoDeRegistro& tipo = *no.tipo;
        return !tipo.confere && !tipo.seleciona && !tipo.temDados && !no.eventos.OnCheck && !no.eventos.OnWrite;
    }

    /// The same loop with nothing to ask of each register but its line and its children, as most lists of a large
    /// file are written: what the loop needs stays in registers across each register's call.
    void EscreverCadaUm(Lista& lista, NoDoLeiaute& no, bool liberar)
    {
        const std::string_view codigo = no.codigo;
        const TipoDeRegistro& tipo = *no.tipo;
        const bool semFilhos = no.filhos.empty();
        for (const int quantidade = lista.Count(); lista.Escritos() < quantidade; lista.Escreveu()) {
            const Registro& registro = lista.Item(lista.Escritos(), tipo);
            qsizetype cabem = 0;
            char8_t* const lugar = reinterpret_cast<char8_t*>(escritor_.Livre(cabem));
            registro.Escrever(linha_.Iniciar(codigo, lugar, cabem));
            // Counted at once, as the other loop counts it: a hook of a child's list may read the count.
            ++no.linhas;
            escritor_.AddFormada(linha_.Encerrada().size());
            if (!semFilhos)
                EscreverFilhos(registro, no, liberar);
        }
    }

    void EscreverFilhos(const Registro& registro, const NoDoLeiaute& no, bool liberar)
    {
        if (no.tipo->temDados && !registro.TemDados())
            return;
        // Most registers have no children: with no hook to run for an empty list, there is nothing to walk.
        // Each list is found where its node says, with no walk from one to the next.
        if (no.filhosSemGanchos && SemFilhos(registro, no))
            return;
        geracao_.Entrar(registro);
        for (NoDoLeiaute* filho : no.filhos)
            EscreverLista(ListaEm(registro, *filho), *filho, liberar);
        geracao_.Sair();
    }

    static bool SemFilhos(const Registro& registro, const NoDoLeiaute& no)
    {
        if (no.filhosLadoALado > 0)
            return Lista::NenhumaComItens(reinterpret_cast<const std::byte*>(&registro) + no.filhosDesde,
                                          no.filhosLadoALado);
        return std::ranges::all_of(no.filhos,
                                   [&](const NoDoLeiaute* filho) { return ListaEm(registro, *filho).Count() == 0; });
    }

    bool Admitido(Registro& registro, const NoDoLeiaute& no) const
    {
        bool abortar = false;
        if (no.eventos.OnCheck)
            no.eventos.OnCheck(registro, abortar);
        return !abortar && (!no.tipo->seleciona || registro.Presente(geracao_));
    }

    Linha& IniciarLinha(const NoDoLeiaute& no)
    {
        qsizetype cabem = 0;
        char8_t* const lugar = reinterpret_cast<char8_t*>(escritor_.Livre(cabem));
        return linha_.Iniciar(no.codigo, lugar, cabem);
    }

    char8_t* Ampliar(qsizetype formados, qsizetype mais, qsizetype& cabem) override
    {
        return reinterpret_cast<char8_t*>(escritor_.Ampliar(formados, mais, cabem));
    }

    void ConcluirLinha(NoDoLeiaute& no)
    {
        ++no.linhas;
        if (!no.eventos.OnWrite) {
            escritor_.AddFormada(linha_.Encerrada().size());
            return;
        }
        QString texto = Decodificar(linha_.Bytes());
        no.eventos.OnWrite(texto);
        escritor_.Add(texto);
    }

    void AcrescentarAvulsa(const TWriteRegistroEvent& evento)
    {
        if (!evento)
            return;
        QString texto;
        evento(texto);
        escritor_.Add(texto);
    }

    const TVEVaSPED& bloco_;
    Geracao& geracao_;
    TVEVaEscritorTXT& escritor_;
    Linha linha_;
};

TVEVaSPED::TVEVaSPED(ArquivoSped& arquivo, std::initializer_list<const TipoDeRegistro*> topo, Codigo encerramento,
                     Escrita escrita)
    : arquivo_(arquivo), encerramento_(encerramento), escrita_(escrita)
{
    for (const TipoDeRegistro* tipo : topo) {
        NoDoLeiaute& no = Mapear(*tipo, Lista::Ocorrencia::Unica, nullptr, int(raiz_.listas.size()), 0);
        no.topo = &raiz_.listas.emplace_back(&raiz_, *tipo, Lista::Ocorrencia::Unica);
        topos_.push_back(&no);
    }
    leiaute_[encerramento] = {encerramento, Texto(encerramento)};
    arquivo.blocos_.push_back(this);
}

TVEVaSPED::~TVEVaSPED() = default;

bool TVEVaSPED::TemDados() const
{
    return Topo(*topos_.back()).TemDados();
}

/// Learns a type's children from a specimen of it, so that the tree is declared nowhere but in the registers.
TVEVaSPED::NoDoLeiaute& TVEVaSPED::Mapear(const TipoDeRegistro& tipo, Lista::Ocorrencia ocorrencia, NoDoLeiaute* pai,
                                          int posicao, std::ptrdiff_t deslocamento)
{
    const auto [entrada, novo] = leiaute_.emplace(
        tipo.codigo, NoDoLeiaute{tipo.codigo, Texto(tipo.codigo), pai, posicao, deslocamento, &tipo, ocorrencia});
    if (!novo)
        throw std::logic_error("register " + std::string(tipo.codigo) + " stands twice in its block");

    NoDoLeiaute& no = entrada->second;
    porTipo_[&tipo] = &no;
    Raiz dono;
    ListasDoExemplar feitas;
    const Lista exemplares(&dono, tipo, Lista::Ocorrencia::Unica);
    // Every register of a type has its lists where the specimen has them.
    const Registro& exemplar = exemplares.Item(0, tipo);
    for (const ListasDoExemplar::Feita& lista : feitas.De(exemplar)) {
        const std::ptrdiff_t onde =
            reinterpret_cast<const std::byte*>(lista.lista) - reinterpret_cast<const std::byte*>(&exemplar);
        if (onde < 0 || size_t(onde) + sizeof(Lista) > tipo.tamanho)
            throw std::logic_error("a list of register " + std::string(tipo.codigo) + " is not one of its members");
        no.filhos.push_back(&Mapear(*lista.tipo, lista.ocorrencia, &no, int(no.filhos.size()), onde));
    }
    const auto ladoALado = [&](std::size_t i) {
        return no.filhos[i]->deslocamento == no.filhos.front()->deslocamento + std::ptrdiff_t(i * sizeof(Lista));
    };
    if (!no.filhos.empty() && std::ranges::all_of(std::views::iota(std::size_t(0), no.filhos.size()), ladoALado)) {
        no.filhosDesde = no.filhos.front()->deslocamento;
        no.filhosLadoALado = int(no.filhos.size());
    }
    return no;
}

const TVEVaSPED::NoDoLeiaute& TVEVaSPED::No(Codigo codigo) const
{
    const auto entrada = leiaute_.find(codigo);
    if (entrada == leiaute_.end())
        throw std::logic_error("register " + std::string(codigo) + " does not belong to this block");
    return entrada->second;
}

TVEVaSPED::NoDoLeiaute& TVEVaSPED::No(Codigo codigo)
{
    return const_cast<NoDoLeiaute&>(std::as_const(*this).No(codigo));
}

/// The list of that type under the last register of each level above it; null when some level is empty.
Lista* TVEVaSPED::UltimaLista(const NoDoLeiaute& no)
{
    if (no.pai) {
        const Lista* pais = UltimaLista(*no.pai);
        if (!pais || pais->Count() == 0)
            return nullptr;
        return &ListaEm(pais->Item(pais->Count() - 1, *no.pai->tipo), no);
    }
    return no.topo;
}

/// Apart from New, which a file calls for each of its registers, and with nothing of this to keep around the call.
void TVEVaSPED::SemPai(const NoDoLeiaute& no) const
{
    arquivo_.Falhar(QString("O registro %1 deve ser filho do registro %2, e não existe nenhum %2 pai!")
                        .arg(no.texto, no.pai->texto));
    throw std::logic_error("a file's failure must throw");
}

Registro& TVEVaSPED::New(const NoDoLeiaute& no)
{
    // Registers mostly come in runs of one type under the same parent: the list of the last one, where nothing has
    // changed since, with no walk down from the top.
    auto& ultima = no.ultimaNova;
    Lista* lista = ultima.lista && ultima.mudancas == detalhe::mudancasDasListas ? ultima.lista : UltimaLista(no);
    if (!lista) [[unlikely]]
        SemPai(no);
    ultima.lista = nullptr;
    Registro& novo = lista->New(*no.tipo, no.ocorrencia);
    ultima = {lista, detalhe::mudancasDasListas};
    return novo;
}

void TVEVaSPED::Escrever(Geracao& geracao, TVEVaEscritorTXT& escritor)
{
    if (!conferenciasVazias_) {
        for (auto& [codigo, no] : leiaute_)
            no.conferirVazia = no.tipo && ConferirVazia(*no.tipo);
        conferenciasVazias_ = true;
    }
    for (auto& [codigo, no] : leiaute_)
        no.filhosSemGanchos = std::ranges::none_of(no.filhos, [](const NoDoLeiaute* filho) {
            return filho->conferirVazia || filho->eventos.OnBeforeWrite || filho->eventos.OnAfterWrite;
        });
    Passada passada(*this, geracao, escritor);
    for (NoDoLeiaute* no : topos_)
        passada.EscreverLista(*no->topo, *no, escrita_ == Escrita::EmPassadas);
}

void TVEVaSPED::Encerrar(Geracao& geracao, TVEVaEscritorTXT& escritor, TBloco_9& bloco9)
{
    int linhasDoBloco = 1;
    for (const auto& [codigo, no] : leiaute_)
        linhasDoBloco += no.linhas;
    Passada(*this, geracao, escritor).EscreverEncerramento(No(encerramento_), linhasDoBloco);

    for (const auto& [codigo, no] : leiaute_)
        if (no.linhas > 0 || (TemDados() && ListadoMesmoSemLinhas(codigo)))
            bloco9.Anotar(no.texto, no.linhas);
}

void TVEVaSPED::LimpaRegistros()
{
    for (const NoDoLeiaute* no : topos_)
        no->topo->Clear(*no->tipo, no->ocorrencia);
    for (auto& [codigo, no] : leiaute_)
        no.linhas = 0;
}

} // namespace velvora::sped
