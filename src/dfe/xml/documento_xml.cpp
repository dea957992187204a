#include "dfe/xml/documento_xml.h"

#include "dfe/erro.h"
#include "dfe/xml/tipo_do_leiaute.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstring>
#include <limits>

namespace velvora::dfe {
namespace {

constexpr size_t kAusente = std::string_view::npos;

constexpr bool Branco(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

constexpr bool FimDeNome(char c)
{
    return Branco(c) || c == '>' || c == '/' || c == '<';
}

/// As FilhosDosGrupos::Chave takes a whole name.
constexpr uint32_t Misturar(uint32_t chave, char c)
{
    constexpr unsigned kBitDeMinuscula = 0x20;
    return chave * 33 + (static_cast<unsigned char>(c) | kBitDeMinuscula);
}

uint32_t ChaveDe(std::string_view tag)
{
    uint32_t chave = 0;
    for (const char c : tag) {
        if (Branco(c))
            break;
        chave = Misturar(chave, c);
    }
    return chave;
}

/// Spreads a name's hash over the bits that choose its place in the table of names.
constexpr uint32_t Espalhar(uint32_t chave)
{
    return chave * 0x9E3779B1U;
}

bool IguaisSemCaixa(std::string_view a, std::string_view b)
{
    return a == b || (a.size() == b.size() && qstrnicmp(a.data(), b.data(), a.size()) == 0);
}

} // namespace

DocumentoXml::DocumentoXml(QByteArray texto, SecaoCData cdata) : texto_(std::move(texto))
{
    if (texto_.size() > std::numeric_limits<int32_t>::max())
        throw EVEVaDFeErro("O documento XML é grande demais para ser lido.");
    Indexar(cdata);
}

void DocumentoXml::Indexar(SecaoCData cdata)
{
    const std::string_view texto = Tudo().texto_;
    // Each tag begins with a "<"; a text of long values has far fewer tags than its size suggests.
    marcas_.reserve(static_cast<size_t>(std::ranges::count(texto, '<')));

    for (size_t i = texto.find('<'); i != kAusente && i + 1 < texto.size(); i = texto.find('<', i)) {
        const size_t inicio = i++;
        if (texto[i] == '!' || texto[i] == '?') {
            // Tags in a comment never count; those in a CDATA section as the document says.
            if (texto.substr(i).starts_with("!--"))
                i = texto.find("-->", i);
            else if (cdata == SecaoCData::Texto && texto.substr(i).starts_with("![CDATA["))
                i = texto.find("]]>", i);
            continue;
        }
        const bool fechamento = texto[i] == '/';
        uint32_t chave = 0;
        for (i += fechamento; i < texto.size() && !FimDeNome(texto[i]); ++i) {
            chave = Misturar(chave, texto[i]);
            temPrefixos_ |= texto[i] == ':';
        }
        const size_t fimDoNome = i;
        while (i < texto.size() && texto[i] != '>' && texto[i] != '<')
            ++i;

        // A stray "<" is no tag, and an element closed in itself holds nothing to read.
        if (i == texto.size() || texto[i] == '<' || texto[i - 1] == '/')
            continue;
        const Forma abertura = i == fimDoNome ? Forma::Abertura : Forma::AberturaComAtributos;
        marcas_.push_back({static_cast<uint32_t>(inicio), static_cast<uint32_t>(++i),
                           fechamento ? Forma::Fechamento : abertura, 0, chave});
    }
    AgruparPorNome();
}

/// Each name is given a number as it is first met and its tags are counted; each count then gives its name a run
/// of `porNome_`, into which its tags go in order.
void DocumentoXml::AgruparPorNome()
{
    const size_t quantas = marcas_.size();
    aberturas_.resize(quantas);
    // A document has some hundreds of names at most, however many tags: the table starts with room for as many as
    // a document of its size is likely to have, so that it seldom grows.
    constexpr size_t kLugaresIniciais = 64, kLugaresDeUmDocumento = 1024;
    nomes_.assign(std::clamp(std::bit_ceil(quantas / 2), kLugaresIniciais, kLugaresDeUmDocumento), {});
    // The counts are worked in memory that the thread keeps from one document to the next, as a file's documents
    // and a folder's notes are read one after another; a document of very many tags has its own.
    constexpr size_t kMarcasGuardadas = size_t(1) << 16;
    thread_local struct {
        std::vector<uint32_t> numeros, quantasDoNome, proxima;
    } guardadas;
    decltype(guardadas) proprias;
    auto& contas = quantas <= kMarcasGuardadas ? guardadas : proprias;
    // Each tag's name's number, until the tags are put in their runs; each is written before it is read.
    std::vector<uint32_t>& numeros = contas.numeros;
    if (numeros.size() < quantas)
        numeros.resize(quantas);
    // While the names are counted, a place's `quantas` holds its name's number plus one.
    std::vector<uint32_t>& quantasDoNome = contas.quantasDoNome;
    quantasDoNome.clear();
    quantasDoNome.reserve(nomes_.size() / 2);
    for (size_t marca = 0; marca < quantas; ++marca) {
        const Marca& m = marcas_[marca];
        aberturas_[marca] = m.forma == Forma::Fechamento ? 0 : m.chave;
        // A closing tag paired with its start tag bears its name, whose number is known.
        if (m.par < marca) {
            ++quantasDoNome[numeros[marca] = numeros[m.par]];
            continue;
        }
        Nome* nome = &nomes_[Lugar(m.chave)];
        if (nome->quantas == 0) {
            if (2 * (quantasDoNome.size() + 1) > nomes_.size()) {
                std::vector<Nome> antigos(2 * nomes_.size());
                antigos.swap(nomes_);
                for (const Nome& antigo : antigos) {
                    if (antigo.quantas > 0)
                        nomes_[Lugar(antigo.chave)] = antigo;
                }
                nome = &nomes_[Lugar(m.chave)];
            }
            *nome = {m.chave, 0, static_cast<uint32_t>(quantasDoNome.size()) + 1};
            quantasDoNome.push_back(0);
        }
        ++quantasDoNome[numeros[marca] = nome->quantas - 1];
    }

    std::vector<uint32_t>& proxima = contas.proxima;
    proxima.resize(quantasDoNome.size());
    uint32_t primeira = 0;
    for (size_t numero = 0; numero < quantasDoNome.size(); ++numero) {
        proxima[numero] = primeira;
        primeira += quantasDoNome[numero];
    }
    for (Nome& nome : nomes_) {
        if (nome.quantas > 0)
            nome = {nome.chave, proxima[nome.quantas - 1], quantasDoNome[nome.quantas - 1]};
    }
    porNome_.resize(quantas);
    for (uint32_t marca = 0; marca < quantas; ++marca)
        porNome_[proxima[numeros[marca]]++] = marca;
}

size_t DocumentoXml::Lugar(uint32_t chave) const
{
    const size_t mascara = nomes_.size() - 1;
    const uint32_t espalhada = Espalhar(chave);
    for (size_t lugar = (espalhada ^ (espalhada >> 15)) & mascara;; lugar = (lugar + 1) & mascara) {
        const Nome& nome = nomes_[lugar];
        if (nome.quantas == 0 || nome.chave == chave)
            return lugar;
    }
}

std::span<const uint32_t> DocumentoXml::ComChave(uint32_t chave) const
{
    const Nome& nome = nomes_[Lugar(chave)];
    return {porNome_.data() + nome.primeira, nome.quantas};
}

DocumentoXml::DocumentoXml(QByteArray texto, Marcas marcas)
    : texto_(std::move(texto)), marcas_(std::move(marcas.marcas_)), lugares_(std::move(marcas.lugares_)),
      noArquivo_(std::move(marcas.noArquivo_)), lugarDe_(std::move(marcas.lugarDe_)), temPrefixos_(marcas.temPrefixos_),
      estruturado_(marcas.estruturado_), semCaixa_(marcas.semCaixa_), camposUnicos_(marcas.camposUnicos_),
      grafias_(marcas.grafias_)
{
    if (texto_.size() > std::numeric_limits<int32_t>::max())
        throw EVEVaDFeErro("O documento XML é grande demais para ser lido.");
    AgruparPorNome();
}

void DocumentoXml::Marcas::Reservar(size_t quantas)
{
    marcas_.reserve(quantas);
}

DocumentoXml::Marcas::Nome DocumentoXml::Marcas::Conhecer(std::string_view nome)
{
    Nome conhecido{nome};
    for (const char c : nome) {
        conhecido.chave = Misturar(conhecido.chave, c);
        conhecido.comPrefixo |= c == ':';
    }
    return conhecido;
}

void DocumentoXml::Marcas::Abertura(qsizetype inicio, qsizetype fim, const Nome& nome, bool comAtributos)
{
    Anotar(inicio, fim, nome, comAtributos ? Forma::AberturaComAtributos : Forma::Abertura);
}

void DocumentoXml::Marcas::Fechamento(qsizetype inicio, qsizetype fim, const Nome& nome)
{
    Anotar(inicio, fim, nome, Forma::Fechamento);
}

void DocumentoXml::Marcas::Abertura(qsizetype inicio, qsizetype fim, const Nome& nome, bool comAtributos,
                                    int profundidade, Posicao lugar)
{
    estruturado_ = true;
    lugares_.resize(marcas_.size());
    lugares_.push_back(lugar);
    abertos_.push_back(uint32_t(marcas_.size()));
    Anotar(inicio, fim, nome, comAtributos ? Forma::AberturaComAtributos : Forma::Abertura, profundidade);
}

Trecho DocumentoXml::Tudo() const&
{
    return {this, 0, static_cast<uint32_t>(marcas_.size()), Entre(0, static_cast<uint32_t>(texto_.size()))};
}

/// The tags of a name mostly lie alike through a document, one or a few an item, so a guess by proportion lands near
/// the place sought, and strides that double from the guess bound it in a few steps, however long the list.
std::span<const uint32_t> DocumentoXml::Desde(std::span<const uint32_t> doNome, uint32_t primeira)
{
    if (doNome.empty() || doNome.front() >= primeira)
        return doNome;
    if (doNome.back() < primeira)
        return {};
    // Here doNome[0] < primeira <= doNome[n - 1], so the place is in (0, n - 1].
    const size_t ultima = doNome.size() - 1;
    const size_t palpite = std::clamp<size_t>(
        static_cast<size_t>(uint64_t(primeira - doNome.front()) * ultima / (doNome.back() - doNome.front())), 1,
        ultima);
    size_t antes = 0, depois = ultima; // doNome[antes] < primeira <= doNome[depois]
    size_t passo = 1;
    if (doNome[palpite] < primeira) {
        for (antes = palpite; antes + passo < ultima && doNome[antes + passo] < primeira; passo *= 2)
            antes += passo;
        depois = std::min(antes + passo, ultima);
    } else {
        for (depois = palpite; depois > passo && doNome[depois - passo] >= primeira; passo *= 2)
            depois -= passo;
        antes = depois > passo ? depois - passo : 0;
    }
    const auto lugar = std::lower_bound(doNome.begin() + static_cast<ptrdiff_t>(antes) + 1,
                                        doNome.begin() + static_cast<ptrdiff_t>(depois), primeira);
    return doNome.subspan(static_cast<size_t>(lugar - doNome.begin()));
}

template <class Criterio>
const uint32_t* DocumentoXml::Primeira(std::span<const uint32_t> doNome, uint32_t fim, Criterio aceita) const
{
    for (const uint32_t& marca : doNome) {
        if (marca >= fim)
            break;
        if (aceita(marcas_[marca].forma, Miolo(marca)))
            return &marca;
    }
    return nullptr;
}

template <class Criterio>
uint32_t DocumentoXml::Procurar(Faixa faixa, uint32_t chave, Criterio aceita) const
{
    const uint32_t* const achada = Primeira(Desde(ComChave(chave), faixa.primeira), faixa.fim, aceita);
    return achada ? *achada : faixa.fim;
}

auto DocumentoXml::Simples(std::string_view nome, Forma procurada, bool exato)
{
    return [nome, procurada, exato](Forma forma, std::string_view miolo) {
        return forma == procurada && (exato ? miolo == nome : IguaisSemCaixa(miolo, nome));
    };
}

/// A field's start tag, with attributes or without them.
auto DocumentoXml::DeCampo(std::string_view nome, bool exato)
{
    return [nome, exato](Forma forma, std::string_view miolo) {
        if (forma == Forma::AberturaComAtributos)
            miolo = miolo.substr(0, std::ranges::find_if(miolo, Branco) - miolo.begin());
        return forma != Forma::Fechamento && (exato ? miolo == nome : IguaisSemCaixa(miolo, nome));
    };
}

std::string_view DocumentoXml::NomeComAtributos(uint32_t marca) const
{
    const std::string_view miolo = Miolo(marca);
    return miolo.substr(0, std::ranges::find_if(miolo, Branco) - miolo.begin());
}

uint32_t DocumentoXml::ProcurarElemento(Faixa faixa, std::string_view nome, unsigned profundidade,
                                        const uint32_t* depois) const
{
    const std::span<const uint32_t> doNome = Desde(ComChave(ChaveDe(nome)), depois ? *depois + 1 : faixa.primeira);
    for (const uint32_t marca : doNome) {
        if (marca >= faixa.fim)
            break;
        const Marca& m = marcas_[marca];
        if (m.forma == Forma::Fechamento || (profundidade != 0 && m.profundidade != profundidade))
            continue;
        const std::string_view escrito = NomeDa(marca);
        if (MesmoNome(escrito, nome))
            return marca;
        // Among a group's own children, the layout's element is known by its name as written: one that differs
        // only in case is not it, and no reader may pass it over for the right one.
        if (profundidade != 0 && IguaisSemCaixa(escrito, nome))
            RecusarOutraCaixa(marca, nome);
    }
    return faixa.fim;
}

void DocumentoXml::ConferirCaixaDepois(Faixa faixa, std::string_view nome, unsigned profundidade, uint32_t achada) const
{
    if (semCaixa_)
        return;
    for (const uint32_t marca : Desde(ComChave(ChaveDe(nome)), achada + 1)) {
        if (marca >= faixa.fim)
            break;
        const Marca& m = marcas_[marca];
        if (m.forma != Forma::Fechamento && m.profundidade == profundidade && !MesmoNome(NomeDa(marca), nome) &&
            IguaisSemCaixa(NomeDa(marca), nome))
            RecusarOutraCaixa(marca, nome);
    }
}

void DocumentoXml::ConferirUnico(uint32_t campo, std::string_view nome, uint32_t fim, bool repetido) const
{
    const uint32_t pai = AberturaDoPai(campo);
    const uint32_t fimDoPai = FechamentoDe(pai, fim);
    const uint16_t profundidade = marcas_[campo].profundidade;
    for (const uint32_t marca : Desde(ComChave(ChaveDe(nome)), pai + 1)) {
        if (marca >= fimDoPai)
            break;
        const Marca& m = marcas_[marca];
        if (marca == campo || m.forma == Forma::Fechamento || m.profundidade != profundidade ||
            !IguaisSemCaixa(NomeDa(marca), nome))
            continue;
        if (!MesmoNome(NomeDa(marca), nome))
            RecusarOutraCaixa(marca, nome);
        if (repetido)
            RecusarRepetido(marca);
    }
}

void DocumentoXml::RecusarSoEmOutraCaixa(Faixa faixa, std::string_view nome) const
{
    for (const uint32_t marca : Desde(ComChave(ChaveDe(nome)), faixa.primeira)) {
        if (marca >= faixa.fim)
            break;
        if (marcas_[marca].forma != Forma::Fechamento && !MesmoNome(NomeDa(marca), nome) &&
            IguaisSemCaixa(NomeDa(marca), nome))
            RecusarOutraCaixa(marca, nome);
    }
}

bool DocumentoXml::MesmoNome(std::string_view escrito, std::string_view nome) const
{
    if (MesmasLetras(escrito, nome))
        return true;
    if (!IguaisSemCaixa(escrito, nome))
        return false;
    return semCaixa_ || std::ranges::any_of(grafias_, [&](const Grafia& g) {
               return (g.uma == escrito && g.outra == nome) || (g.uma == nome && g.outra == escrito);
           });
}

uint32_t DocumentoXml::AberturaDoPai(uint32_t marca) const
{
    const uint16_t profundidade = marcas_[marca].profundidade;
    for (uint32_t antes = marca; antes-- > 0;) {
        if (marcas_[antes].forma != Forma::Fechamento && marcas_[antes].profundidade + 1 == profundidade)
            return antes;
    }
    return marca;
}

namespace {

QString Escrito(std::string_view nome)
{
    return QString::fromUtf8(nome.data(), qsizetype(nome.size()));
}

} // namespace

void DocumentoXml::RecusarRepetido(uint32_t marca) const
{
    const Posicao onde = LugarDa(marca);
    const uint32_t pai = AberturaDoPai(marca);
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> aparece outra vez em <%4>, "
                               "que o tem uma só vez.")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(Escrito(NomeDa(marca)), Escrito(pai == marca ? std::string_view() : NomeDa(pai))));
}

void DocumentoXml::RecusarOutraCaixa(uint32_t marca, std::string_view nome) const
{
    const auto texto = [](std::string_view v) { return Escrito(v); };
    const uint32_t pai = AberturaDoPai(marca);
    const QString grupo = pai == marca ? QString() : QString(" em <%1>").arg(texto(NomeDa(pai)));
    const Posicao onde = LugarDa(marca);
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3>%4 não é o <%5> que o "
                               "leiaute tem ali; os nomes se distinguem pela caixa das letras.")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(texto(NomeDa(marca)), grupo, texto(nome)));
}

Posicao DocumentoXml::LugarDa(uint32_t marca) const
{
    if (marca < lugares_.size())
        return lugares_[marca];
    if (lugarDe_ && marca < noArquivo_.size() && noArquivo_[marca] >= 0)
        return lugarDe_(noArquivo_[marca]);
    return {0, 0};
}

void DocumentoXml::RecusarGrupoComoValor(uint32_t marca) const
{
    const Posicao onde = LugarDa(marca);
    const uint32_t pai = AberturaDoPai(marca);
    const QString grupo = pai == marca ? QString() : QString(" em <%1>").arg(Escrito(NomeDa(pai)));
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3>%4 tem elementos dentro, e o "
                               "leiaute tem ali um valor.")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(Escrito(NomeDa(marca)), grupo));
}

/// The closing tag is the first of the same name and depth after the start tag, the text being well formed: the one
/// paired with it, where the tags were noted with their depth.
uint32_t DocumentoXml::FechamentoProcurado(uint32_t abertura, uint32_t fim) const
{
    const std::string_view nome = NomeDa(abertura);
    const uint16_t profundidade = marcas_[abertura].profundidade;
    for (const uint32_t marca : Desde(ComChave(ChaveDe(nome)), abertura + 1)) {
        if (marca >= fim)
            break;
        const Marca& m = marcas_[marca];
        if (m.forma == Forma::Fechamento && m.profundidade == profundidade && Miolo(marca) == nome)
            return marca;
    }
    return fim;
}

uint32_t DocumentoXml::ProcurarSimples(Faixa faixa, std::string_view nome, Forma procurada) const
{
    return Procurar(faixa, ChaveDe(nome), Simples(nome, procurada));
}

uint32_t DocumentoXml::ProcurarCampo(Faixa faixa, std::string_view nome) const
{
    return Procurar(faixa, ChaveDe(nome), DeCampo(nome));
}

uint32_t DocumentoXml::ProcurarPrefixo(Faixa faixa, std::string_view prefixo, bool fechamento) const
{
    for (uint32_t i = faixa.primeira; temPrefixos_ && i < faixa.fim; ++i) {
        const std::string_view miolo = Miolo(i);
        if (miolo.size() > prefixo.size() && miolo[prefixo.size()] == ':' && miolo.starts_with(prefixo) &&
            (marcas_[i].forma == Forma::Fechamento) == fechamento)
            return i;
    }
    return faixa.fim;
}

/// "<tag>" is preferred to "<tag attributes>", and that to "<tag:name>", wherever they stand in the range.
uint32_t DocumentoXml::ProcurarAbertura(Faixa faixa, std::string_view tag) const
{
    const uint32_t chave = ChaveDe(tag);
    uint32_t achada = Procurar(faixa, chave, [&](Forma forma, std::string_view miolo) {
        return forma != Forma::Fechamento && MesmoNome(miolo, tag);
    });
    if (achada == faixa.fim) {
        achada = Procurar(faixa, chave, [&](Forma forma, std::string_view miolo) {
            return forma != Forma::Fechamento && miolo.size() > tag.size() && miolo.starts_with(tag) &&
                   Branco(miolo[tag.size()]);
        });
    }
    return achada != faixa.fim ? achada : ProcurarPrefixo(faixa, tag, false);
}

uint32_t DocumentoXml::ProcurarFechamento(Faixa faixa, std::string_view nome) const
{
    const uint32_t achada = Procurar(faixa, ChaveDe(nome), [&](Forma forma, std::string_view miolo) {
        return forma == Forma::Fechamento && MesmoNome(Conteudo(miolo).Bytes(), nome);
    });
    return achada != faixa.fim ? achada : ProcurarPrefixo(faixa, nome, true);
}

QByteArray Trecho::Xml() const
{
    return {texto_.data(), static_cast<qsizetype>(texto_.size())};
}

Trecho Trecho::Elemento(std::string_view tag) const
{
    if (!Estruturado())
        return {};
    const DocumentoXml::Faixa faixa{primeira_ + (elemento_ ? 1 : 0), fim_};
    const unsigned profundidade = ProfundidadeDosFilhos();
    // As a search from the element's own start tag would find it; a child of the same name (an address's street,
    // `Endereco` in `Endereco`) is the field sought, where there is one.
    if (elemento_ && documento_->MesmoNome(Nome(), tag)) {
        if (const uint32_t filho = documento_->ProcurarElemento(faixa, tag, profundidade); filho != fim_)
            return DoElemento(filho);
        return *this;
    }
    uint32_t abertura = documento_->ProcurarElemento(faixa, tag, profundidade);
    if (abertura != fim_ && profundidade != 0)
        documento_->ConferirCaixaDepois(faixa, tag, profundidade, abertura);
    if (abertura == fim_ && elemento_)
        abertura = documento_->ProcurarElemento(faixa, tag, 0);
    return abertura == fim_ ? Trecho() : DoElemento(abertura);
}

bool Trecho::PodeTer(std::string_view tag) const
{
    return !Estruturado() || !elemento_ || fim_ - primeira_ > kPoucasMarcas || PodeTer(ChaveDe(tag));
}

/// A bit for each name among the group's start tags, noted at its first search.
bool Trecho::PodeTer(uint32_t chave) const
{
    const auto bit = [](uint32_t chave) { return uint64_t(1) << (Espalhar(chave) >> 26); };
    if (nomes_ == 0) {
        const uint32_t* const aberturas = documento_->aberturas_.data();
        for (uint32_t marca = primeira_ + 1; marca + 1 < fim_; ++marca)
            nomes_ |= aberturas[marca] != 0 ? bit(aberturas[marca]) : 0;
    }
    return (nomes_ & bit(chave)) != 0;
}

/// The children's keys, taken by one look at each child, are sorted so that two alike stand side by side; a key is
/// blind to case, so two children of one name in different cases share one.
bool Trecho::FilhosDistintos() const
{
    if (filhosDistintos_ == 0) {
        constexpr size_t kFilhosDeUmGrupo = 64;
        std::array<uint32_t, kFilhosDeUmGrupo> chaves{};
        size_t quantos = 0;
        const auto& marcas = documento_->marcas_;
        bool distintos = marcas[primeira_].par == fim_ - 1;
        for (uint32_t marca = primeira_ + 1; distintos && marca + 1 < fim_; marca = marcas[marca].par + 1) {
            const auto& m = marcas[marca];
            if (m.forma == DocumentoXml::Forma::Fechamento || m.par == DocumentoXml::kSemPar || m.par <= marca ||
                m.par >= fim_ - 1 || quantos == chaves.size())
                distintos = false;
            else
                chaves[quantos++] = m.chave;
        }
        if (distintos) {
            std::sort(chaves.begin(), chaves.begin() + static_cast<ptrdiff_t>(quantos));
            distintos = std::adjacent_find(chaves.begin(), chaves.begin() + static_cast<ptrdiff_t>(quantos)) ==
                        chaves.begin() + static_cast<ptrdiff_t>(quantos);
        }
        filhosDistintos_ = distintos ? 1 : 2;
        seguinte_ = primeira_ + 1;
    }
    return filhosDistintos_ == 1;
}

uint32_t Trecho::FilhoSeguinte(uint32_t chave, std::string_view tag) const
{
    if (!FilhosDistintos() || seguinte_ + 1 >= fim_)
        return fim_;
    const auto& m = documento_->marcas_[seguinte_];
    return m.chave == chave && documento_->MesmoNome(documento_->NomeDa(seguinte_), tag) ? seguinte_ : fim_;
}

std::pair<Trecho, Trecho> Trecho::ElementoERepetido(std::string_view tag, bool soFilhos) const
{
    if (!Estruturado() || !elemento_)
        return {soFilhos ? Filho(tag) : Elemento(tag), Repetido(tag)};
    const auto& marcas = documento_->marcas_;
    const uint32_t chave = ChaveDe(tag);
    if (marcas[primeira_].chave == chave && documento_->MesmoNome(Nome(), tag))
        return {soFilhos ? Filho(tag) : Elemento(tag), Repetido(tag)};
    // A child whose name no other child of the group bears, in any case, is the field and has no second.
    if (const uint32_t seguinte = FilhoSeguinte(chave, tag); seguinte != fim_) {
        seguinte_ = marcas[seguinte].par + 1;
        return {DoElemento(seguinte), {}};
    }
    const DocumentoXml::Faixa faixa{primeira_ + 1, fim_};
    const unsigned profundidade = ProfundidadeDosFilhos();
    // As Elemento, a child of the name in another case, before or after it, refuses the document.
    uint32_t primeiro = fim_, segundo = fim_;
    const auto achar = [&](uint32_t marca) {
        const std::string_view escrito = documento_->NomeDa(marca);
        if (!documento_->MesmoNome(escrito, tag)) {
            if (IguaisSemCaixa(escrito, tag))
                documento_->RecusarOutraCaixa(marca, tag);
        } else if (primeiro == fim_) {
            primeiro = marca;
        } else if (segundo == fim_) {
            segundo = marca;
        }
    };
    const auto achados = [&](uint32_t abaixo) -> std::pair<Trecho, Trecho> {
        if (primeiro == fim_)
            return {soFilhos || abaixo == fim_ ? Trecho() : DoElemento(abaixo), {}};
        if (marcas[primeiro].par != DocumentoXml::kSemPar && marcas[primeiro].par > primeiro)
            seguinte_ = marcas[primeiro].par + 1;
        return {DoElemento(primeiro), segundo == fim_ ? Trecho() : DoElemento(segundo)};
    };
    // A group of few tags is read in one look at each, below its children too, which costs less than a search in the
    // index; one of no great size whose tags know their element's other tag, by a look at each of its own children.
    constexpr uint32_t kMarcasDeUmGrupo = 512;
    if (fim_ - primeira_ <= kPoucasMarcas) {
        if (!PodeTer(chave))
            return {};
        const uint32_t* const aberturas = documento_->aberturas_.data();
        uint32_t abaixo = fim_;
        for (uint32_t marca = faixa.primeira; marca + 1 < fim_; ++marca) {
            if (aberturas[marca] != chave)
                continue;
            const auto& m = marcas[marca];
            if (m.forma == DocumentoXml::Forma::Fechamento)
                continue;
            if (m.profundidade == profundidade)
                achar(marca);
            else if (abaixo == fim_ && documento_->MesmoNome(documento_->NomeDa(marca), tag))
                abaixo = marca;
        }
        return achados(abaixo);
    }
    if (fim_ - primeira_ <= kMarcasDeUmGrupo && marcas[primeira_].par == fim_ - 1) {
        uint32_t marca = faixa.primeira;
        for (; marca + 1 < fim_; marca = marcas[marca].par + 1) {
            const auto& m = marcas[marca];
            if (m.forma == DocumentoXml::Forma::Fechamento || m.par == DocumentoXml::kSemPar || m.par <= marca)
                break;
            if (m.chave == chave)
                achar(marca);
        }
        if (marca + 1 == fim_)
            return achados(primeiro == fim_ && !soFilhos ? documento_->ProcurarElemento(faixa, tag, 0) : fim_);
        primeiro = segundo = fim_;
    }
    for (const uint32_t marca : DocumentoXml::Desde(documento_->ComChave(chave), faixa.primeira)) {
        if (marca >= fim_)
            break;
        const auto& m = marcas[marca];
        if (m.forma != DocumentoXml::Forma::Fechamento && m.profundidade == profundidade)
            achar(marca);
    }
    return achados(primeiro == fim_ && !soFilhos ? documento_->ProcurarElemento(faixa, tag, 0) : fim_);
}

Trecho Trecho::Repetido(std::string_view tag) const
{
    if (!Estruturado() || !elemento_)
        return {};
    const DocumentoXml::Faixa faixa{primeira_ + 1, fim_};
    const unsigned profundidade = ProfundidadeDosFilhos();
    const uint32_t primeiro = documento_->ProcurarElemento(faixa, tag, profundidade);
    if (primeiro == fim_)
        return {};
    const uint32_t segundo = documento_->ProcurarElemento(faixa, tag, profundidade, &primeiro);
    return segundo == fim_ ? Trecho() : DoElemento(segundo);
}

Posicao Trecho::Lugar() const
{
    if (!Estruturado() || !elemento_)
        return {0, 0};
    return documento_->LugarDa(primeira_);
}

Trecho Trecho::Pai() const
{
    if (!Estruturado() || !elemento_)
        return {};
    const uint32_t pai = documento_->AberturaDoPai(primeira_);
    if (pai == primeira_)
        return {};
    const Trecho tudo = documento_->Tudo();
    return tudo.DoElemento(pai);
}

std::vector<Trecho> Trecho::Elementos() const
{
    std::vector<Trecho> elementos;
    if (!Estruturado())
        return elementos;
    const unsigned profundidade = elemento_ ? ProfundidadeDosFilhos() : 1U;
    const auto& marcas = documento_->marcas_;
    for (uint32_t marca = primeira_ + (elemento_ ? 1 : 0); marca < fim_; ++marca)
        if (marcas[marca].forma != DocumentoXml::Forma::Fechamento && marcas[marca].profundidade == profundidade)
            if (const Trecho elemento = DoElemento(marca))
                elementos.push_back(elemento);
    return elementos;
}

std::string_view Trecho::Miolo() const
{
    if (!elemento_)
        return {};
    const auto& marcas = documento_->marcas_;
    return documento_->Entre(marcas[primeira_].fim, marcas[fim_ - 1].inicio);
}

Trecho Trecho::PrimeiroFilho() const
{
    const uint32_t primeira = primeira_ + (elemento_ ? 1 : 0);
    if (!Estruturado() || primeira >= fim_ || documento_->marcas_[primeira].forma == DocumentoXml::Forma::Fechamento)
        return {};
    return DoElemento(primeira);
}

Trecho Trecho::Grupo(std::string_view tag, std::string_view tagFim) const
{
    if (!documento_)
        return {};
    if (Estruturado() && (tagFim.empty() || tagFim == tag) && std::ranges::none_of(tag, Branco))
        return Elemento(tag);
    const uint32_t fechamento = documento_->ProcurarFechamento({primeira_, fim_}, tagFim.empty() ? tag : tagFim);
    if (fechamento == fim_)
        return {};
    const uint32_t abertura = documento_->ProcurarAbertura({primeira_, fechamento}, tag);
    if (abertura == fechamento)
        return {};
    const auto& marcas = documento_->marcas_;
    return {documento_, abertura, fechamento + 1, documento_->Entre(marcas[abertura].inicio, marcas[fechamento].fim),
            true};
}

std::vector<Trecho> Trecho::Grupos(std::string_view tag) const
{
    // A small group that bears no element of the name, in any case and under no prefix, and is not so named itself,
    // holds none of them.
    if (Estruturado() && elemento_ && !documento_->temPrefixos_ && !PodeTer(tag) && !documento_->MesmoNome(Nome(), tag))
        return {};
    if (Estruturado() && elemento_) {
        std::vector<Trecho> filhos = Filhos(tag);
        if (!filhos.empty())
            return filhos;
    }
    std::vector<Trecho> grupos;
    Trecho resto = *this;
    while (const Trecho grupo = resto.Grupo(tag)) {
        grupos.push_back(grupo);
        resto.primeira_ = grupo.fim_;
        resto.elemento_ = false;
    }
    return grupos;
}

Trecho Trecho::Depois(std::string_view tagFim) const
{
    const uint32_t fechamento = documento_ ? documento_->ProcurarFechamento({primeira_, fim_}, tagFim) : fim_;
    if (fechamento == fim_)
        return {};
    const char* inicio = documento_->texto_.constData() + documento_->marcas_[fechamento].fim;
    return {documento_, fechamento + 1, fim_, std::string_view(inicio, texto_.data() + texto_.size())};
}

template <class Criterio>
std::vector<std::pair<uint32_t, uint32_t>> Trecho::Criancas(Criterio aceita, bool soAPrimeira) const
{
    using Forma = DocumentoXml::Forma;
    std::vector<std::pair<uint32_t, uint32_t>> achadas;
    if (!documento_ || primeira_ == fim_)
        return achadas;
    const auto& marcas = documento_->marcas_;
    // A group's own start and closing tags are no children of it.
    const uint32_t ultima = elemento_ ? fim_ - 1 : fim_;
    for (uint32_t i = primeira_ + (elemento_ ? 1 : 0); i < ultima;) {
        if (marcas[i].forma == Forma::Fechamento)
            return achadas; // a stray closing tag: the text is not well formed
        uint32_t fim = i + 1;
        for (int profundidade = 1; fim < ultima; ++fim) {
            profundidade += marcas[fim].forma == Forma::Fechamento ? -1 : 1;
            if (profundidade == 0)
                break;
        }
        if (fim == ultima)
            return achadas; // cut
        std::string_view nome = documento_->Miolo(i);
        nome = nome.substr(0, std::ranges::find_if(nome, Branco) - nome.begin());
        if (aceita(nome)) {
            achadas.emplace_back(i, fim);
            if (soAPrimeira)
                return achadas;
        }
        i = fim + 1;
    }
    return achadas;
}

template <class Cada>
void Trecho::CadaFilho(std::string_view tag, Cada cada) const
{
    const DocumentoXml::Faixa faixa{primeira_ + (elemento_ ? 1 : 0), fim_};
    const unsigned profundidade = elemento_ ? ProfundidadeDosFilhos() : 1U;
    for (uint32_t abertura = documento_->ProcurarElemento(faixa, tag, profundidade); abertura != fim_;
         abertura = documento_->ProcurarElemento(faixa, tag, profundidade, &abertura)) {
        if (const Trecho filho = DoElemento(abertura))
            cada(filho);
    }
}

Trecho Trecho::Filho(std::string_view tag) const
{
    if (!Estruturado()) {
        const std::vector<Trecho> achados = Filhos(tag);
        return achados.empty() ? Trecho() : achados.front();
    }
    Trecho primeiro;
    CadaFilho(tag, [&](const Trecho& filho) {
        if (!primeiro)
            primeiro = filho;
    });
    return primeiro;
}

std::vector<Trecho> Trecho::Filhos(std::string_view tag) const
{
    std::vector<Trecho> filhos;
    if (Estruturado()) {
        CadaFilho(tag, [&](const Trecho& filho) { filhos.push_back(filho); });
        return filhos;
    }
    for (const auto& [abertura, fechamento] : Criancas([&](std::string_view nome) { return nome == tag; }, false)) {
        const auto& marcas = documento_->marcas_;
        filhos.push_back({documento_, abertura, fechamento + 1,
                          documento_->Entre(marcas[abertura].inicio, marcas[fechamento].fim), true});
    }
    return filhos;
}

Conteudo Trecho::CampoFilho(std::string_view tag) const
{
    if (Estruturado())
        return Filho(tag).Valor();
    const auto achadas = Criancas([&](std::string_view nome) { return IguaisSemCaixa(nome, tag); }, true);
    if (achadas.empty())
        return {};
    const auto& marcas = documento_->marcas_;
    return Conteudo(documento_->Entre(marcas[achadas[0].first].fim, marcas[achadas[0].second].inicio));
}

Conteudo Trecho::Campo(std::string_view tag, std::string_view tagParada) const
{
    using Forma = DocumentoXml::Forma;
    if (!documento_)
        return {};
    if (Estruturado()) {
        const Trecho campo = Elemento(tag);
        const bool semCaixa = documento_->SemCaixa();
        // Where names are matched as written, a field that the group holds only in another case is refused there,
        // rather than read as absent.
        if (!campo && !semCaixa)
            documento_->RecusarSoEmOutraCaixa({primeira_ + (elemento_ ? 1 : 0), fim_}, tag);
        if (!campo || (!tagParada.empty() &&
                       documento_->Procurar({primeira_, campo.primeira_}, ChaveDe(tagParada),
                                            DocumentoXml::DeCampo(tagParada, !semCaixa)) != campo.primeira_))
            return {};
        // A field read once is one child of its group, in whatever case a second one is written: of this element,
        // or of the group below it where the field was found.
        if (documento_->camposUnicos_ && ProfundidadeDosFilhos() != 0 && campo.primeira_ != primeira_)
            documento_->ConferirUnico(campo.primeira_, tag, fim_);
        // Sought in the whole text, the first of the name is the field, and a child of its group of the name in
        // another case is none that the layout has there.
        else if (!semCaixa && ProfundidadeDosFilhos() == 0)
            documento_->ConferirUnico(campo.primeira_, tag, fim_, false);
        // A value is text: an element that holds elements is a group, whose markup no reader takes for a value.
        if (campo.fim_ - campo.primeira_ > 2)
            documento_->RecusarGrupoComoValor(campo.primeira_);
        return campo.Interior();
    }
    const std::span<const uint32_t> doNome = DocumentoXml::Desde(documento_->ComChave(ChaveDe(tag)), primeira_);
    const uint32_t* const abertura = documento_->Primeira(doNome, fim_, DocumentoXml::DeCampo(tag));
    if (!abertura)
        return {};
    if (!tagParada.empty() && documento_->ProcurarCampo({primeira_, *abertura}, tagParada) != *abertura)
        return {};
    // The closing tag is among the tags of the same name, after the start tag.
    const uint32_t* const fechamento =
        documento_->Primeira(doNome.subspan(static_cast<size_t>(abertura - doNome.data()) + 1), fim_,
                             DocumentoXml::Simples(tag, Forma::Fechamento));
    if (!fechamento)
        return {};
    return Conteudo(documento_->Entre(documento_->marcas_[*abertura].fim, documento_->marcas_[*fechamento].inicio),
                    documento_, *abertura);
}

QString Trecho::CampoCNPJCPF(std::string_view tagParada) const
{
    const Conteudo cnpj = Campo("CNPJ", tagParada);
    return (cnpj.Vazio() ? Campo("CPF", tagParada) : cnpj).Texto();
}

/// A name given with its "=" may have blanks around that sign, as XML allows. A bare name takes the next quoted value.
Conteudo Trecho::Atributo(std::string_view atributo, std::string_view tag) const
{
    if (Estruturado())
        return AtributoDoElemento(atributo, tag);
    const size_t desde = texto_.find(tag);
    const size_t inicio = desde == kAusente ? 0 : desde;
    const auto entreAspas = [&](size_t abre) {
        const size_t fecha = abre == kAusente ? kAusente : texto_.find(texto_[abre], abre + 1);
        return fecha == kAusente ? Conteudo() : Conteudo(texto_.substr(abre + 1, fecha - abre - 1));
    };
    if (!atributo.ends_with('=')) {
        const size_t nome = texto_.find(atributo, inicio);
        return entreAspas(nome == kAusente ? kAusente : texto_.find_first_of("\"'", nome + atributo.size()));
    }

    atributo.remove_suffix(1);
    const auto depoisDosBrancos = [&](size_t lugar) {
        while (lugar < texto_.size() && Branco(texto_[lugar]))
            ++lugar;
        return lugar;
    };
    for (size_t nome = texto_.find(atributo, inicio); nome != kAusente; nome = texto_.find(atributo, nome + 1)) {
        // "Id=" is not the end of "xId=".
        if (nome > 0 && (std::isalnum(static_cast<unsigned char>(texto_[nome - 1])) || texto_[nome - 1] == '_'))
            continue;
        const size_t igual = depoisDosBrancos(nome + atributo.size());
        if (igual >= texto_.size() || texto_[igual] != '=')
            continue;
        const size_t abre = depoisDosBrancos(igual + 1);
        if (abre < texto_.size() && (texto_[abre] == '"' || texto_[abre] == '\''))
            return entreAspas(abre);
    }
    return {};
}

} // namespace velvora::dfe

namespace velvora::dfe {

/// The gate writes each attribute of a start tag as ` name="value"`, its value escaped, so the tag is read as such.
Conteudo Trecho::AtributoDoElemento(std::string_view atributo, std::string_view tag) const
{
    if (atributo.ends_with('='))
        atributo.remove_suffix(1);
    Trecho elemento = *this;
    if (!tag.empty() && !documento_->MesmoNome(Nome(), tag))
        elemento = Elemento(tag);
    else if (!elemento_)
        elemento = primeira_ < fim_ ? DoElemento(primeira_) : Trecho();
    if (!elemento)
        return {};
    std::string_view resto = documento_->Miolo(elemento.primeira_);
    resto.remove_prefix(elemento.Nome().size());
    while (!resto.empty()) {
        const size_t nome = resto.find_first_not_of(' ');
        const size_t igual = resto.find("=\"", nome);
        if (nome == kAusente || igual == kAusente)
            break;
        const size_t fecha = resto.find('"', igual + 2);
        if (fecha == kAusente)
            break;
        if (resto.substr(nome, igual - nome) == atributo)
            return Conteudo(resto.substr(igual + 2, fecha - igual - 2));
        resto.remove_prefix(fecha + 1);
    }
    return {};
}

} // namespace velvora::dfe

namespace velvora::dfe {

QString CodigoForaDaTabela(const Trecho& elemento, const QString& nome, const QString& codigo)
{
    const std::string_view escrito = elemento.Nome();
    const QString tag = escrito.empty() ? nome : QString::fromUtf8(escrito.data(), qsizetype(escrito.size()));
    const Posicao onde = elemento.Lugar();
    const QString lugar =
        onde.linha > 0 ? QString("na linha %1, coluna %2, ").arg(onde.linha).arg(onde.coluna) : QString();
    return QString("O XML não é lido: %1o elemento <%2> tem o código \"%3\", que não é nenhum dos seus.")
        .arg(lugar, tag, codigo);
}

namespace {

/// `texto` followed by the element that lacks what it says, and where that element begins.
QString NoElemento(QString texto, const Trecho& elemento)
{
    const std::string_view nome = elemento.Nome();
    if (nome.empty())
        return texto + '.';
    texto += QString(" em <%1>").arg(QString::fromUtf8(nome.data(), qsizetype(nome.size())));
    const Posicao onde = elemento.Lugar();
    if (onde.linha > 0)
        texto += QString(", que começa na linha %1, coluna %2").arg(onde.linha).arg(onde.coluna);
    return texto + '.';
}

} // namespace

QString GrupoQueFalta(const Trecho& grupo, const char* filho)
{
    return NoElemento(QString("O XML não tem o grupo obrigatório %1").arg(filho), grupo);
}

QString AtributoQueFalta(const Trecho& elemento, const char* atributo)
{
    return NoElemento(QString("Não encontrei o atributo: %1").arg(atributo), elemento);
}

QString AtributoForaDoTipo(const Trecho& elemento, std::string_view atributo, QString motivo)
{
    const QString nome = QString::fromUtf8(atributo.data(), qsizetype(atributo.size()));
    const std::string_view doElemento = elemento.Nome();
    const QString dono = QString::fromUtf8(doElemento.data(), qsizetype(doElemento.size()));
    if (!motivo.isEmpty())
        motivo[0] = motivo[0].toLower();
    const Posicao onde = elemento.Lugar();
    if (onde.linha == 0)
        return QString("O atributo %1 do elemento <%2> não tem um valor do seu tipo: %3").arg(nome, dono, motivo);
    return QString("O XML não é lido: na linha %1, coluna %2, o atributo %3 do elemento <%4> não tem um valor do seu "
                   "tipo: %5")
        .arg(onde.linha)
        .arg(onde.coluna)
        .arg(nome, dono, motivo);
}

void ConferirVersaoEId(const Trecho& elemento)
{
    const auto digito = [](QChar c) { return c >= '0' && c <= '9'; };
    const Conteudo versao = elemento.Atributo("versao");
    const QString numero = versao.Texto();
    const bool versaoValida = numero.size() == 4 && numero[0] >= '1' && numero[0] <= '9' && numero[1] == '.' &&
                              digito(numero[2]) && digito(numero[3]);
    if (versao.Presente() && (versao.Aparado() || !versaoValida))
        throw EVEVaDFeErro(AtributoForaDoTipo(
            elemento, "versao",
            QString("\"%1\"; uma versão é escrita como 4.00.").arg(QString::fromUtf8(versao.Bytes()))));
    // An identity collapses its blanks, and is a name: no blank inside.
    const Conteudo id = elemento.Atributo("Id");
    if (id.Presente() && !NomeSemDoisPontos(SemBrancosARecolher(id.Texto())))
        throw EVEVaDFeErro(AtributoForaDoTipo(elemento, "Id", QString("\"%1\" não é um nome do XML.").arg(id.Texto())));
}

} // namespace velvora::dfe

namespace velvora::dfe {

/// The children are walked as the check of a group walks them: each start tag one deeper than the group, the next
/// one after its own closing tag.
void FilhosDosGrupos::Entrar(const Trecho& grupo)
{
    if (filhos_.capacity() == 0) {
        // Room for the children of a note's deepest groups, so that most readings never grow it.
        constexpr size_t kFilhos = 256, kNiveis = 16;
        filhos_.reserve(kFilhos);
        niveis_.reserve(kNiveis);
    }
    Nivel& nivel = niveis_.emplace_back();
    nivel.grupo = grupo;
    nivel.primeiro = nivel.cursor = uint32_t(filhos_.size());
    const DocumentoXml* const documento = grupo.documento_;
    if (!grupo.Estruturado() || !grupo.elemento_ || documento->semCaixa_)
        return;
    nivel.comTabela = true;
    const auto& marcas = documento->marcas_;
    nivel.chave = marcas[grupo.primeira_].chave;
    const unsigned profundidade = grupo.ProfundidadeDosFilhos();
    bool folhas = true;
    // The group's own closing tag is the last.
    for (uint32_t marca = grupo.primeira_ + 1; marca + 1 < grupo.fim_; ++marca) {
        const auto& m = marcas[marca];
        if (m.profundidade != profundidade || m.forma == DocumentoXml::Forma::Fechamento) {
            folhas = false;
            continue;
        }
        filhos_.push_back({m.chave, marca, documento->NomeDa(marca)});
        const uint64_t bit = Bit(m.chave);
        nivel.repetidas |= nivel.chaves & bit;
        nivel.chaves |= bit;
        const auto [palavra, bitDentro] = BitDentro(m.chave);
        nivel.dentro[palavra] |= bitDentro;
        folhas &= m.par == marca + 1;
        if (m.par != DocumentoXml::kSemPar && m.par > marca)
            marca = m.par;
    }
    // Children that hold no elements leave nothing more below them.
    if (folhas)
        return;
    const uint32_t* const aberturas = documento->aberturas_.data();
    for (uint32_t marca = grupo.primeira_ + 1; marca + 1 < grupo.fim_; ++marca) {
        if (aberturas[marca] != 0) {
            const auto [palavra, bit] = BitDentro(aberturas[marca]);
            nivel.dentro[palavra] |= bit;
        }
    }
}

void FilhosDosGrupos::Sair()
{
    filhos_.resize(niveis_.back().primeiro);
    niveis_.pop_back();
}

Trecho FilhosDosGrupos::Elemento(const Nivel& nivel, const Filho& filho) const
{
    return nivel.grupo.DoElemento(filho.marca);
}

// In the search of every field that a reading finds: inlined into its two callers.
[[gnu::always_inline]] inline std::pair<FilhosDosGrupos::Filho*, FilhosDosGrupos::Filho*>
FilhosDosGrupos::Procurar(std::string_view nome, uint32_t chave)
{
    Nivel& nivel = niveis_.back();
    const uint64_t bit = Bit(chave);
    if ((nivel.chaves & bit) == 0)
        return {};
    Filho* const inicio = filhos_.data() + nivel.primeiro;
    Filho* const fim = filhos_.data() + filhos_.size();
    const DocumentoXml* const documento = nivel.grupo.documento_;
    if ((nivel.repetidas & bit) == 0) {
        // One child alone bears a key of this bit: most often the one after the child found last.
        Filho* filho = filhos_.data() + nivel.cursor;
        if (filho == fim || Bit(filho->chave) != bit)
            filho = std::find_if(inicio, fim, [bit](const Filho& outro) { return Bit(outro.chave) == bit; });
        if (filho == fim || filho->chave != chave)
            return {};
        if (!MesmasLetras(filho->nome, nome)) {
            if (IguaisSemCaixa(filho->nome, nome))
                documento->RecusarOutraCaixa(filho->marca, nome);
            return {};
        }
        filho->lido = true;
        nivel.cursor = uint32_t(filho - filhos_.data()) + 1;
        return {filho, nullptr};
    }
    Filho *primeiro = nullptr, *segundo = nullptr;
    for (Filho* filho = inicio; filho != fim; ++filho) {
        if (filho->chave != chave)
            continue;
        if (!MesmasLetras(filho->nome, nome)) {
            if (IguaisSemCaixa(filho->nome, nome))
                documento->RecusarOutraCaixa(filho->marca, nome);
            continue;
        }
        filho->lido = true;
        if (!primeiro)
            primeiro = filho;
        else if (!segundo)
            segundo = filho;
    }
    if (primeiro)
        nivel.cursor = uint32_t(primeiro - filhos_.data()) + 1;
    return {primeiro, segundo};
}

std::pair<Trecho, Trecho> FilhosDosGrupos::Achar(std::string_view nome, uint32_t chave)
{
    const auto [primeiro, segundo] = Procurar(nome, chave);
    if (!primeiro)
        return {};
    const Nivel& nivel = niveis_.back();
    return {Elemento(nivel, *primeiro), segundo ? Elemento(nivel, *segundo) : Trecho()};
}

/// As DoElemento and Valor read the element from its start tag to its own closing tag.
[[gnu::always_inline]] inline Conteudo FilhosDosGrupos::ValorDe(const Filho& filho) const
{
    const Trecho& grupo = niveis_.back().grupo;
    const DocumentoXml* const documento = grupo.documento_;
    const uint32_t abertura = filho.marca;
    const uint32_t fechamento = documento->FechamentoDe(abertura, grupo.fim_);
    if (fechamento == grupo.fim_)
        return {};
    // A value is text: an element that holds elements refuses the document.
    if (fechamento - abertura > 1)
        documento->RecusarGrupoComoValor(abertura);
    const auto& marcas = documento->marcas_;
    return {documento->Entre(marcas[abertura].fim, marcas[fechamento].inicio), documento, abertura};
}

Conteudo FilhosDosGrupos::Valor(std::string_view nome, uint32_t chave, uint32_t& segundo)
{
    const auto [primeiro, outro] = Procurar(nome, chave);
    segundo = outro ? outro->marca : 0;
    return primeiro ? ValorDe(*primeiro) : Conteudo();
}

/// Each child of the key is looked at, so that one of the name in another case is refused wherever it stands.
Conteudo FilhosDosGrupos::Campo(std::string_view nome, uint32_t chave) const
{
    const Nivel& nivel = niveis_.back();
    if ((nivel.chaves & Bit(chave)) == 0)
        return {};
    const Filho* primeiro = nullptr;
    for (size_t i = nivel.primeiro; i < filhos_.size(); ++i) {
        const Filho& filho = filhos_[i];
        if (filho.chave != chave)
            continue;
        if (!MesmasLetras(filho.nome, nome)) {
            if (IguaisSemCaixa(filho.nome, nome))
                nivel.grupo.documento_->RecusarOutraCaixa(filho.marca, nome);
        } else if (!primeiro) {
            primeiro = &filho;
        }
    }
    return primeiro ? ValorDe(*primeiro) : Conteudo();
}

std::vector<Trecho> FilhosDosGrupos::Todos(std::string_view nome, uint32_t chave)
{
    std::vector<Trecho> todos;
    Nivel& nivel = niveis_.back();
    if ((nivel.chaves & Bit(chave)) == 0)
        return todos;
    // Room for every child of the key, known by a look at each, so that a list of items is not moved as it grows.
    todos.reserve(size_t(std::count_if(filhos_.begin() + nivel.primeiro, filhos_.end(),
                                       [chave](const Filho& filho) { return filho.chave == chave; })));
    for (size_t i = nivel.primeiro; i < filhos_.size(); ++i) {
        Filho& filho = filhos_[i];
        if (filho.chave != chave)
            continue;
        if (!MesmasLetras(filho.nome, nome)) {
            if (IguaisSemCaixa(filho.nome, nome))
                nivel.grupo.documento_->RecusarOutraCaixa(filho.marca, nome);
            continue;
        }
        filho.lido = true;
        if (const Trecho elemento = Elemento(nivel, filho))
            todos.push_back(elemento);
    }
    return todos;
}

void FilhosDosGrupos::Conhecer(std::string_view nome, uint32_t chave)
{
    const Nivel& nivel = niveis_.back();
    if ((nivel.chaves & Bit(chave)) == 0)
        return;
    for (size_t i = nivel.primeiro; i < filhos_.size(); ++i) {
        if (filhos_[i].chave == chave && filhos_[i].nome == nome)
            filhos_[i].lido = true;
    }
}

std::pair<Trecho, Trecho> FilhosDosGrupos::DaEscolha(std::span<const char* const> nomes)
{
    const Nivel& nivel = niveis_.back();
    // A name of the choice is the child's when its letters are the name's first and the name ends there.
    const auto daEscolha = [&](std::string_view nome) {
        return std::ranges::any_of(nomes, [&](const char* outro) {
            return std::strncmp(outro, nome.data(), nome.size()) == 0 && outro[nome.size()] == '\0';
        });
    };
    Filho *primeiro = nullptr, *segundo = nullptr;
    for (size_t i = nivel.primeiro; i < filhos_.size(); ++i) {
        Filho& filho = filhos_[i];
        if (!daEscolha(filho.nome))
            continue;
        filho.lido = true;
        if (!primeiro)
            primeiro = &filho;
        else if (!segundo)
            segundo = &filho;
    }
    return {primeiro ? Elemento(nivel, *primeiro) : Trecho(), segundo ? Elemento(nivel, *segundo) : Trecho()};
}

Trecho FilhosDosGrupos::Abaixo(std::string_view nome, uint32_t chave) const
{
    const Nivel& nivel = niveis_.back();
    const Trecho& grupo = nivel.grupo;
    const DocumentoXml* const documento = grupo.documento_;
    if (nivel.chave == chave && documento->MesmoNome(grupo.Nome(), nome))
        return grupo;
    if (const auto [palavra, bit] = BitDentro(chave); (nivel.dentro[palavra] & bit) == 0)
        return {};
    const uint32_t marca = documento->ProcurarElemento({grupo.primeira_ + 1, grupo.fim_}, nome, 0);
    return marca == grupo.fim_ ? Trecho() : grupo.DoElemento(marca);
}

Trecho FilhosDosGrupos::NaoLido() const
{
    const Nivel& nivel = niveis_.back();
    for (size_t i = nivel.primeiro; i < filhos_.size(); ++i) {
        if (!filhos_[i].lido)
            return Elemento(nivel, filhos_[i]);
    }
    return {};
}

} // namespace velvora::dfe
