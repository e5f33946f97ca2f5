// What the page's tests read from the page, one function each, run in the page by name
// (tests/sayfa.py). Each returns plain data: strings, numbers, booleans, lists, objects.
({
  // Whether the question's last character and the cursor stand on one line, the cursor after it.
  imlec_soruyla_ayni_satirda() {
    const metin = document.querySelector('#dokum .sarilir').firstChild;
    const aralik = document.createRange();
    aralik.setStart(metin, metin.length - 1);
    aralik.setEnd(metin, metin.length);
    const soru = aralik.getBoundingClientRect();
    const imlec = document.querySelector('#dokum .imlec').getBoundingClientRect();
    return Math.abs(soru.top - imlec.top) < 4 && imlec.left >= soru.right - 1;
  },

  // The console unscrolled, how many pieces of the banner and the question lie outside its
  // box, and whether the page itself fits the window's width.
  soru_kutuda() {
    const e = document.getElementById('ekran');
    const kutu = e.getBoundingClientRect();
    const metin = document.querySelector('#dokum .sarilir').firstChild;
    const aralik = document.createRange();
    aralik.selectNodeContents(metin);
    const disarida = Array.from(aralik.getClientRects()).filter(
      r => r.width > 0 && (r.left < kutu.left || r.right > kutu.right + 0.5));
    return [e.scrollLeft, disarida.length, document.documentElement.scrollWidth <= innerWidth];
  },

  // The transcript as a selection and a copy give it.
  dokumun_secimi() {
    const aralik = document.createRange();
    aralik.selectNodeContents(document.getElementById('dokum'));
    const secim = window.getSelection();
    secim.removeAllRanges();
    secim.addRange(aralik);
    const metin = secim.toString();
    secim.removeAllRanges();
    return metin;
  },

  // The plot: whether it shows, its points, the points of its line, its axes' words.
  grafik() {
    const g = document.getElementById('grafik');
    const cizgi = g.querySelector('polyline.gercek');
    return {
      gorunur: !g.hidden,
      noktalar: g.querySelectorAll('circle').length,
      cizgi: cizgi ? cizgi.getAttribute('points').split(' ').length : 0,
      eksenler: Array.from(g.querySelectorAll('.eksen text'), t => t.textContent),
    };
  },

  // Widths at a phone's size: the page, the window, the console's box and its content, the
  // table view's box and its content, the hint, the plot's smallest axis number.
  genislikler() {
    const e = document.getElementById('ekran');
    const t = document.querySelector('.tablo-kutusu');
    const yazi = Array.from(document.querySelectorAll('#grafik .eksen text'),
                            m => m.getBoundingClientRect().height);
    return {
      sayfa: document.documentElement.scrollWidth,
      pencere: document.documentElement.clientWidth,
      kutu: e.clientWidth, tablo: e.scrollWidth,
      gorunum_kutusu: t.clientWidth, gorunum: t.scrollWidth,
      ipucu: !document.getElementById('kaydirma-ipucu').hidden,
      eksen_yazisi: Math.min(...yazi),
    };
  },

  // The table view scrolled to its end: whether it scrolled, the n column still in its box,
  // and the y column gone under it.
  n_sutunu_yerinde() {
    const t = document.querySelector('.tablo-kutusu');
    t.scrollLeft = t.scrollWidth;
    const kutu = t.getBoundingClientRect();
    const n = document.querySelector('#tablo tbody tr:nth-child(5) th').getBoundingClientRect();
    const y = document.querySelector('#tablo tbody tr:nth-child(5) td').getBoundingClientRect();
    return [t.scrollLeft > 0, n.left >= kutu.left - 1 && n.right <= kutu.right,
            y.right <= n.right + 1];
  },

  // The table view at its scroll position now: where it rests, its end, and every cell of
  // the rows whose number's text begins under the sticky n column while some of it shows.
  tablo_kaydirmasi() {
    const t = document.querySelector('.tablo-kutusu');
    const yarim = [];
    for (const tr of document.querySelectorAll('#tablo tbody tr')) {
      const n = tr.cells[0].getBoundingClientRect().right;
      for (const td of Array.from(tr.cells).slice(1)) {
        const r = document.createRange();
        r.selectNodeContents(td);
        const yazi = r.getBoundingClientRect();
        if (yazi.right > n + 0.5 && yazi.left < n - 0.5) yarim.push(tr.rowIndex + ':' + td.textContent);
      }
    }
    return { yer: t.scrollLeft, son: t.scrollWidth - t.clientWidth, yarim,
             ipucu: !document.getElementById('tablo-kaydirma-ipucu').hidden };
  },

  // The boxes of the open step set at once, without events: {yi, k0, .., y}, the rest empty.
  kutulari_doldur(kutular) {
    for (const ad of ['yi', 'k0', 'k1', 'k2', 'k3', 'y']) {
      const kutu = document.getElementById('denetim-' + ad);
      kutu.value = kutular[ad] || '';
      kutu.closest('.denetim').classList.toggle('bos', kutu.value === '');
    }
  },

  // Whether the console's bottom edge is in the window.
  ekranin_alti_gorunur() {
    const e = document.getElementById('ekran').getBoundingClientRect();
    return e.bottom <= innerHeight + 1 && e.bottom > 0;
  },

  // The hidden text box's font size, and the console's outline when it has the keyboard.
  klavye_alani() {
    const k = document.getElementById('klavye');
    const e = getComputedStyle(document.getElementById('ekran'));
    return [parseFloat(getComputedStyle(k).fontSize), e.outlineStyle, e.outlineWidth];
  },

  // The table view: whether it shows, its caption, its columns with their scope, its rows'
  // cells, and the kind of each row's first cell.
  tablo_gorunumu() {
    const t = document.getElementById('tablo');
    return {
      gorunur: !document.getElementById('tablo-bolumu').hidden,
      baslik: t.caption.textContent,
      sutunlar: Array.from(t.tHead.rows[0].cells, h => [h.textContent, h.scope]),
      satirlar: Array.from(t.tBodies[0].rows, r => Array.from(r.cells, h => h.textContent)),
      satir_basliklari: Array.from(t.tBodies[0].rows,
                                   r => r.cells[0].tagName + ' ' + r.cells[0].scope),
    };
  },

  // The table view's cells' alignment and font, and its place between the console and the plot.
  tablo_yerlesimi() {
    const h = getComputedStyle(document.querySelector('#tablo tbody td'));
    const y = id => document.getElementById(id).getBoundingClientRect().top;
    return [h.textAlign, /mono/i.test(h.fontFamily),
            y('ekran') < y('tablo-bolumu') && y('tablo-bolumu') < y('grafik')];
  },

  // The worked step: whether it shows, its heading, whether the heading has the focus and is
  // in the window, and each result's parts as shown.
  adim() {
    const a = document.getElementById('adim');
    const baslik = document.getElementById('adim-basligi');
    const kutu = baslik.getBoundingClientRect();
    const metni = (li, c) => { const o = li.querySelector(c); return o ? o.textContent : null; };
    return {
      gorunur: !a.hidden,
      baslik: baslik.textContent,
      odakta: document.activeElement === baslik,
      gorunumde: kutu.top >= 0 && kutu.bottom <= innerHeight,
      sonuclar: Array.from(a.querySelectorAll('.hesap > li'), li => ({
        ad: li.dataset.ad,
        formul: metni(li, '.formul'), yerine: metni(li, '.yerine'), tam: metni(li, '.tam'),
        yuvarlanmis: metni(li, '.yuvarlanmis'), esit: metni(li, '.esit'),
        deger: metni(li, '.deger'),
        neden: li.querySelector('.neden') ? li.querySelector('.neden').dataset.tur : null,
        tutulanlar: li.querySelector('.neden') ? li.querySelector('.neden').dataset.tutulanlar
                                               : null,
        etiket: metni(li, 'label'),
      })),
      carpan: document.getElementById('adim-carpani').textContent,
    };
  },

  // What the page says next to the student's box for result `ad`: its kind, the slips it
  // names, the digit it marks and its words.
  yargi(ad) {
    const y = document.getElementById('denetim-' + ad + '-yargi');
    const isaret = y.querySelector('mark');
    return {
      tur: y.dataset.tur || '', sinif: y.dataset.sinif || '', yanlislar: y.dataset.yanlislar || '',
      kutu: y.dataset.kutu || null,
      isaretli: isaret ? isaret.textContent : null, metin: y.textContent,
    };
  },

  // How the verdict next to box `ad` looks: its kind, words, colour, the line beside it, and
  // the word it starts with and whether that is bold.
  yargi_gorunumu(ad) {
    const y = document.getElementById('denetim-' + ad + '-yargi');
    const g = getComputedStyle(y);
    const sozcuk = y.querySelector('.tur-sozcugu');
    return {
      sinif: y.dataset.sinif || '', metin: y.textContent, renk: g.color,
      cizgi: g.borderLeftStyle + ' ' + g.borderLeftWidth,
      sozcuk: sozcuk ? sozcuk.textContent : null,
      sozcuk_kalin: sozcuk !== null && Number(getComputedStyle(sozcuk).fontWeight) >= 600,
    };
  },

  // Whether the element `secici` names lies in the window.
  gorunumde(secici) {
    const k = document.querySelector(secici).getBoundingClientRect();
    return k.width > 0 && k.top >= 0 && k.bottom <= innerHeight && k.left >= 0 &&
           k.right <= innerWidth;
  },

  // The focused row's cells' inner outline, first and last.
  odak_cercevesi() {
    const tr = document.activeElement;
    const s = c => getComputedStyle(c).boxShadow;
    return [tr.tagName, getComputedStyle(tr).outlineStyle, s(tr.cells[0]),
            s(tr.cells[tr.cells.length - 1])];
  },

  // The error plot: whether it shows, its two lines' points, its dots, its axis numbers.
  hata_grafigi() {
    const g = document.getElementById('hata-grafigi');
    const nokta = c => { const o = g.querySelector(c); return o ? o.getAttribute('points').split(' ').length : 0; };
    const eksen = g.querySelector('.eksen line:nth-of-type(2)');
    const [ust, alt] = [Number(eksen.getAttribute('y2')), Number(eksen.getAttribute('y1'))];
    return {
      gorunur: !g.hidden, tam: nokta('polyline.tam'), tutulan: nokta('polyline.tutulan'),
      noktalar: g.querySelectorAll('circle').length,
      disarida: Array.from(g.querySelectorAll('circle'), c => Number(c.getAttribute('cy')))
        .filter(y => y < ust || y > alt).length,
      eksenler: Array.from(g.querySelectorAll('.eksen text'), t => t.textContent),
    };
  },

  // Under the print rules: the colours of the console, the page, the table and the chosen
  // row's number and cells, and what shows that is only for the screen.
  yazdirma_gorunumu() {
    const s = e => getComputedStyle(document.querySelector(e));
    const gorunmez = Array.from(document.querySelectorAll(
      'button, .imlec, .disa-aktarma, .klavye, #tablo-ipucu, #kaydirma-ipucu, .yonerge'))
      .filter(o => o.getClientRects().length > 0).map(o => o.id || o.className);
    const secili = '#tablo tbody tr[aria-current]';
    return {
      sayfa: s('body').backgroundColor, tablo: s('#tablo td').color, gorunen: gorunmez,
      secili_n: s(secili + ' th').color, secili_n_zemin: s(secili + ' th').backgroundColor,
      secili_hucre: s(secili + ' td').color, secili_zemin: s(secili + ' td').backgroundColor,
      konsol: document.getElementById('ekran').getClientRects().length > 0,
      kunye: s('.kunye').display,
    };
  },

  // Catches what the page hands the clipboard, as the clipboard would get it.
  panoyu_yakala() {
    window.rk4_panoya = [];
    const pano = navigator.clipboard;
    if (pano) {
      pano.writeText = metin => { window.rk4_panoya.push(metin); return Promise.resolve(); };
    }
  },
})
